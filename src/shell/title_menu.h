// The title screen: backdrop of the mode, the four menu items, the hidden
// mode keys and the debug switch.
#pragma once

struct RunState;
struct SoundTable;
struct TitleMenu;

// 0 while nothing is chosen, else 1 Start, 2 Ranking, 3 BGMConfig, 4 Exit.
// The mode keys switch run.gameMode, the debug chord run.debugMode.
int titleStep(RunState& run, TitleMenu& titleMenu, const SoundTable& sounds);
