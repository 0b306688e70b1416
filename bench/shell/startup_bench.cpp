// Start-up to the first title frame, headless, on a game folder (the
// shipped game/ unless --game-dir=PATH is given), and the peak resident
// memory at that frame. The memory benchmark runs first, in a fresh
// process, so nothing earlier inflates its peak.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "game.h"
#include "platform.h"

namespace {

struct Fatal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// VmHWM of /proc/self/status in kB, 0 when it cannot be read.
long peakResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) {
      return std::stol(line.substr(6));
    }
  }
  return 0;
}

// Loads, presents the first title frame and shuts down; false with the
// reason in error when the data stops the game.
bool startToFirstTitleFrame(std::string& error) {
  auto game = std::make_unique<GameObjects>();
  try {
    if (!startGame(*game)) {
      error = "the platform did not start";
      return false;
    }
    framePass(*game);
  } catch (const Fatal& e) {
    error = e.what();
    endGame(*game);
    return false;
  }
  endGame(*game);
  return true;
}

void BM_PeakMemoryAtTitle(benchmark::State& state) {
  for (auto _ : state) {
    auto game = std::make_unique<GameObjects>();
    try {
      startGame(*game);
      framePass(*game);
    } catch (const Fatal& e) {
      state.SkipWithError(e.what());
      break;
    }
    state.counters["VmHWM_MB"] = peakResidentKb() / 1024.0;
    endGame(*game);
  }
}
BENCHMARK(BM_PeakMemoryAtTitle)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_StartUpToFirstTitleFrame(benchmark::State& state) {
  std::string error;
  for (auto _ : state) {
    if (!startToFirstTitleFrame(error)) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
}
BENCHMARK(BM_StartUpToFirstTitleFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  std::string gameDir = NIGHTESCAPE_GAME_DIR;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--game-dir=", 11) == 0) {
      gameDir = argv[i] + 11;
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  if (chdir(gameDir.c_str()) != 0) {
    std::fprintf(stderr, "%s: no such folder\n", gameDir.c_str());
    return 1;
  }
  SysSetHeadless(true);
  SysSetFatalHandler([](const FatalDataError& e) { throw Fatal(e.message()); });
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
