// Heap allocations per frame of the shipped game on a key script, headless:
// every malloc, calloc and realloc of the process is counted (operator new
// goes through malloc), and told per kind of frame. A steady play frame is
// one in play with no script (the cut-scene is one) or message running, after
// another such frame on the same stage. The script is played twice: what the
// second run allocates is not the first use of anything.
//
//   shell_alloc_bench SCRIPT GAME_DIR
//
// With ALLOC_TRACE=N the call stacks of the first N allocations in steady
// play frames of the second run go to stderr (build with
// -fno-omit-frame-pointer for deeper ones). The name entry writes Data\rank.dat
// into GAME_DIR: point it at a copy.
#include <execinfo.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game.h"
#include "message_table.h"
#include "platform.h"
#include "replay_input.h"
#include "replay_script_file.h"
#include "run_state.h"
#include "script_state.h"

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void __libc_free(void* p);
}

namespace {

long long allocations = 0;
bool tracing = false;
int traceLeft = 0;

// The stacks of the frame being played, told only when it turns out a
// steady one.
constexpr int stackDepth = 24;
constexpr int stacksPerFrame = 64;
void* stacks[stacksPerFrame][stackDepth];
int stackSizes[stacksPerFrame];
int stacksTaken = 0;

void noteAllocation() {
  ++allocations;
  if (tracing && stacksTaken < stacksPerFrame) {
    tracing = false;  // backtrace itself may allocate
    stackSizes[stacksTaken] = backtrace(stacks[stacksTaken], stackDepth);
    ++stacksTaken;
    tracing = true;
  }
}

void tellStacks(bool steady) {
  for (int i = 0; steady && i < stacksTaken && traceLeft > 0; ++i) {
    --traceLeft;
    std::fprintf(stderr, "--- allocation in a steady play frame\n");
    backtrace_symbols_fd(stacks[i], stackSizes[i], 2);
  }
  stacksTaken = 0;
}

}  // namespace

extern "C" void* malloc(size_t size) {
  noteAllocation();
  return __libc_malloc(size);
}
extern "C" void* calloc(size_t count, size_t size) {
  noteAllocation();
  return __libc_calloc(count, size);
}
extern "C" void* realloc(void* p, size_t size) {
  noteAllocation();
  return __libc_realloc(p, size);
}
extern "C" void free(void* p) { __libc_free(p); }

namespace {

struct Counts {
  long long frames = 0;
  long long allocations = 0;
  long long framesWithAny = 0;
};

struct Run {
  GameObjects game;
  std::vector<ReplayFrame> frames;
  size_t cursor = 0;
  size_t scriptLength = 0;  // the script is played twice
  long long before = 0;
  bool lastSteady = false;
  int lastStage = -1;
  std::map<std::string, Counts> byKind;
};

Run* run = nullptr;

bool steadyPlay(const GameObjects& game) {
  return game.run.scene == Scene::Play && game.script.event == -1 &&
         game.messages.openMessage <= 0;
}

void afterPresent() {
  Run& r = *run;
  long long made = allocations - r.before;
  bool steady = steadyPlay(r.game);
  int stage = r.game.map->stageNumber;
  bool again = r.cursor > r.scriptLength;
  bool steadyFrame = steady && r.lastSteady && stage == r.lastStage;
  const char* kind = steadyFrame
                         ? (again ? "steady play, run 2" : "steady play")
                         : (again ? "other, run 2" : "other");
  tracing = false;
  tellStacks(steadyFrame);
  Counts& c = r.byKind[kind];
  ++c.frames;
  c.allocations += made;
  c.framesWithAny += made > 0 ? 1 : 0;
  r.lastSteady = steady;
  r.lastStage = stage;
  if (r.cursor == r.scriptLength) {
    // As at the first run: a time that enters the ranking at the same place.
    for (RankingTable& table : r.game.rankings) {
      for (RankingEntry& row : table.rows) {
        row = RankingEntry{};
      }
    }
  }
  if (r.cursor < r.frames.size()) {
    holdReplayFrame(r.frames[r.cursor++]);
  } else {
    holdReplayFrame(ReplayFrame{});
    SysRequestClose();
  }
  // The next frame is traced when it starts as a steady one.
  tracing = steady && r.cursor > r.scriptLength &&
            std::getenv("ALLOC_TRACE") != nullptr;
  r.before = allocations;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: shell_alloc_bench SCRIPT GAME_DIR\n");
    return 2;
  }
  static Run r;
  run = &r;
  std::string message;
  ReplayInput input;
  if (!loadReplayScript(argv[1], input, message)) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return 2;
  }
  r.frames = allReplaySteps(input);
  r.scriptLength = r.frames.size();
  r.frames.insert(r.frames.end(), r.frames.begin(), r.frames.end());
  if (chdir(argv[2]) != 0) {
    std::fprintf(stderr, "%s: no such folder\n", argv[2]);
    return 2;
  }
  if (const char* n = std::getenv("ALLOC_TRACE")) {
    traceLeft = std::atoi(n);
  }
  SysSetHeadless(true);
  SysSetPresentHook(afterPresent);
  SysSetWaitHook([] {
    if (run->cursor < run->frames.size()) {
      holdReplayFrame(run->frames[run->cursor++]);
    }
  });
  if (!r.frames.empty()) {
    holdReplayFrame(r.frames[r.cursor++]);
  }
  long long atStart = allocations;
  if (!startGame(r.game)) {
    return 1;
  }
  std::printf("start-up: %lld allocations\n", allocations - atStart);
  while (framePass(r.game)) {
  }
  for (const auto& [kind, c] : r.byKind) {
    std::printf(
        "%-12s %6lld frames  %8lld allocations  %6lld frames with any\n",
        kind.c_str(), c.frames, c.allocations, c.framesWithAny);
  }
  endGame(r.game);
  return 0;
}
