// The F1 pause of the play scene.
#pragma once

struct GameObjects;
struct SoundTable;

// F1 Pressed: stops the music and pauses, or resumes the music from where
// the pause stopped it.
void pauseKey(bool& paused, SoundTable& sounds);
// The unchanged world with "-Pause!-" over it.
void drawPauseScreen(const GameObjects& game);
