// The result screen after a clear: the game-over count, the penalty or the
// bonus, the clear time, and whether the time enters the ranking.
#pragma once

#include <string>

struct RankingTable;
struct RunState;
struct RunTimer;
struct SoundTable;
enum class GameMode;

// What the result screen and the name entry keep from frame to frame.
struct RankingScreens {
  int resultStep = 0;   // 0..5
  int resultFrame = 0;  // frames counted in the current step
  std::string enteredName;
};

// The pictures of the result screen, loaded at start-up.
struct ResultPictures {
  int result = -1;  // リザルト画面.png, also behind the name entry
  int rankin = -1;  // rankin.png
};

// gameOverCount x 10 seconds onto the run timer, tick by tick with its
// carries.
void addClearPenalty(RunState& run);
// 30 seconds off the run timer, never below 0:00:00; frames kept.
void takeNoContinueBonus(RunTimer& timer);
// The run timer as whole seconds, frames dropped.
int clearTime(const RunTimer& timer);
// One frame of the screen for the run just cleared, its clear time on the
// run timer. 0 = stay, 1 = finished without a ranking place, 2 = finished
// with one.
int drawResult(RankingScreens& screens, const RunState& run,
               const RankingTable& table, const ResultPictures& pictures,
               const SoundTable& sounds);
// The line under "Congratulations!" after a run without a game over.
const char* hintLine(GameMode mode);
