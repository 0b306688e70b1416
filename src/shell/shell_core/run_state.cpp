/*
 * Holds the run clock, the grey draw level and the names of scenes and modes.
 */
#include "run_state.h"

#include "platform.h"

void advanceRunTimer(RunTimer& timer) {
  // Each carry happens on reaching 60: 0:59:59 with 59 frames becomes 1:00:00 with 0 frames. Hours
  // have no upper limit.
  if (++timer.frames < 60) {
    return;
  }
  timer.frames = 0;
  if (++timer.seconds < 60) {
    return;
  }
  timer.seconds = 0;
  if (++timer.minutes < 60) {
    return;
  }
  timer.minutes = 0;
  ++timer.hours;
}

void setDrawBrightness(int level) { GfxSetBright(level, level, level); }

const char* sceneName(Scene scene) {
  // Indexed by the enum value, so the order must match Scene.
  static const char* const names[] = {"Title",     "Opening",  "Play",
                                      "SchoolMap", "GameOver", "Result",
                                      "BgmConfig", "Ranking",  "NameEntry"};
  return names[static_cast<int>(scene)];
}

const char* gameModeName(GameMode mode) {
  static const char* const names[] = {"Normal", "Death", "Extra"};
  return names[static_cast<int>(mode)];
}
