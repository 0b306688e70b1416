// One play frame of the shipped game, headless, with the heroine standing
// on the first floor after the opening, against the game's own flags and
// against as many more declared flags as the game takes: what a frame
// costs as the flag declarations grow.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "flag_store.h"
#include "game.h"
#include "platform.h"
#include "run_state.h"
#include "script_state.h"

namespace {

namespace fs = std::filesystem;

// A copy of the shipped game whose declaration file holds extra flags more.
fs::path gameWithFlags(int extra) {
  const fs::path dir = fs::temp_directory_path() / "nightescape_play_bench";
  fs::remove_all(dir);
  fs::copy(NIGHTESCAPE_GAME_DIR, dir, fs::copy_options::recursive);
  std::ofstream out(dir / "GameData" / "EventData" / "_FlagDeclaration.csv",
                    std::ios::binary | std::ios::app);
  char name[32];
  for (int i = 0; i < extra; ++i) {
    std::snprintf(name, sizeof name, "benchflag%010d", i);
    out << name << ",\r\n";
  }
  return dir;
}

// Z pressed and let go frame after frame, from the title through the
// opening and the first floor's first message, until a script-free play
// frame.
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

void BM_PlayFrame(benchmark::State& state) {
  const fs::path home = fs::current_path();
  const fs::path dir = gameWithFlags(static_cast<int>(state.range(0)));
  fs::current_path(dir);
  SysSetHeadless(true);
  auto game = std::make_unique<GameObjects>();
  if (!startGame(*game)) {
    state.SkipWithError("the game did not start");
  } else {
    // The guards cannot catch her, so every frame stays a play frame.
    game->run.debugMode = true;
    KeySetDown(Key::Z, false);
    if (!reachPlay(*game)) {
      state.SkipWithError("no play frame reached");
    }
    for (auto _ : state) {
      framePass(*game);
    }
    state.counters["flags"] = static_cast<double>(game->flags.flags.size());
  }
  endGame(*game);
  fs::current_path(home);
  fs::remove_all(dir);
}
BENCHMARK(BM_PlayFrame)
    ->Arg(0)
    ->Arg(flagDeclarationLimit - 100)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
