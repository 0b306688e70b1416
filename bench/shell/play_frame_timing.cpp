/*
 * Times play frames of a game run from a throwaway copy of its folder. A caller gets the copy from
 * shippedGameCopy, may alter its files, and hands it to timePlayFrames, which plays on to a
 * script-free play frame, times single passes and deletes the copy, so each call needs a fresh
 * one.
 */
#include "play_frame_timing.h"

#include <memory>

#include "game.h"
#include "platform.h"
#include "run_state.h"
#include "script_state.h"

namespace fs = std::filesystem;

namespace {

// Z is down on even frames and up on odd ones, so each press is a new one. Returning only on an
// even frame leaves Z released for the timing.
bool reachPlay(GameObjects& game) {
  for (int frame = 0; frame < 4000; ++frame) {
    bool idle = game.run.scene == Scene::Play && game.script.event == -1;
    if (idle && frame % 2 == 0) {
      return true;
    }
    KeySetDown(Key::Z, frame % 2 == 0);
    if (!framePass(game)) {
      return false;
    }
  }
  return false;
}

// The timed frames alone, out of line so that a profiler can collect them
// apart from the start and the opening: callgrind's --collect-atstart=no
// with --toggle-collect='*timedPlayFrame*'.
[[gnu::noinline]] void timedPlayFrame(GameObjects& game) { framePass(game); }

}  // namespace

fs::path shippedGameCopy(const char* name) {
  fs::path dir = fs::temp_directory_path() / name;
  fs::remove_all(dir);
  fs::copy(NIGHTESCAPE_GAME_DIR, dir, fs::copy_options::recursive);
  return dir;
}

void timePlayFrames(
    benchmark::State& state, const fs::path& dir,
    const std::function<void(benchmark::State&, const GameObjects&)>& count) {
  const fs::path home = fs::current_path();
  fs::current_path(dir);
  SysSetHeadless(true);
  auto game = std::make_unique<GameObjects>();
  if (!startGame(*game)) {
    state.SkipWithError("the game did not start");
  } else {
    game->run.debugMode = true;
    KeySetDown(Key::Z, false);
    if (!reachPlay(*game)) {
      state.SkipWithError("no play frame reached");
    }
    for (auto _ : state) {
      timedPlayFrame(*game);
    }
    count(state, *game);
  }
  endGame(*game);
  // Step out of the copy before deleting it.
  fs::current_path(home);
  fs::remove_all(dir);
}
