// One play frame of the shipped game, headless, with the heroine standing
// on the first floor after the opening, against the game's own flags and
// against as many more declared flags as the game takes: what a frame
// costs as the flag declarations grow.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "flag_store.h"
#include "game.h"
#include "play_frame_timing.h"

namespace {

namespace fs = std::filesystem;

// A copy of the shipped game whose declaration file holds extra flags more.
fs::path gameWithFlags(int extra) {
  fs::path dir = shippedGameCopy("nightescape_play_bench");
  std::ofstream out(dir / "GameData" / "EventData" / "_FlagDeclaration.csv",
                    std::ios::binary | std::ios::app);
  char name[32];
  for (int i = 0; i < extra; ++i) {
    std::snprintf(name, sizeof name, "benchflag%010d", i);
    out << name << ",\r\n";
  }
  return dir;
}

void BM_PlayFrame(benchmark::State& state) {
  timePlayFrames(state, gameWithFlags(static_cast<int>(state.range(0))),
                 [](benchmark::State& s, const GameObjects& game) {
                   s.counters["flags"] =
                       static_cast<double>(game.flags.flags.size());
                 });
}
BENCHMARK(BM_PlayFrame)
    ->Arg(0)
    ->Arg(flagDeclarationLimit - 100)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
