// An hour of play in a few minutes: the game headless in the current folder,
// either on random keys (every scene a random player reaches, the game
// started again whenever it quits) or on a cleared run's key script played
// again and again. Prints the heap in use and the resident memory every so
// many frames.
//   nightescape-soak random MODE FRAMES [EVERY [SEED]]
//   nightescape-soak clear SCRIPT TIMES
// MODE is normal, death or extra. Exit status 0, or 1 on bad arguments or
// when the game could not start.
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <set>
#include <string>

#include "game.h"
#include "platform.h"
#include "replay_input.h"
#include "replay_run.h"
#include "replay_script_file.h"
#include "run_state.h"

namespace {

long residentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) {
      return std::atol(line.c_str() + 6);
    }
  }
  return -1;
}

// What the heap holds in use, apart from what the allocator keeps free.
long heapInUseKb() {
  struct mallinfo2 m = mallinfo2();
  return static_cast<long>((m.uordblks + m.hblkhd) / 1024);
}

// A player who leans on the arrows and Z, runs now and then, and seldom
// pauses, opens the map or types. Never Escape, and never the debug keys or
// the mode keys, which the soak presses itself.
struct RandomHands {
  std::mt19937 random;
  bool held[static_cast<int>(Key::Count)] = {};

  void flip(Key key, double chance) {
    if (std::uniform_real_distribution<>(0, 1)(random) < chance) {
      held[static_cast<int>(key)] = !held[static_cast<int>(key)];
      KeySetDown(key, held[static_cast<int>(key)]);
    }
  }
  void step() {
    for (Key arrow : {Key::Left, Key::Right, Key::Up, Key::Down}) {
      flip(arrow, 0.04);
    }
    flip(Key::Z, 0.15);
    flip(Key::X, 0.01);
    flip(Key::LCtrl, 0.02);
    flip(Key::F1, 0.004);
    flip(Key::RShift, 0.004);
    flip(Key::Return, 0.01);
    flip(Key::Backspace, 0.01);
    if (std::uniform_int_distribution<>(0, 99)(random) == 0) {
      KeyPushChar(std::uniform_int_distribution<>('a', 'z')(random));
    }
  }
};

Key modeKey(const std::string& mode) {
  return mode == "death" ? Key::D : Key::E;
}

struct Soak {
  std::string mode;
  long long frames;
  long long every;
  RandomHands hands;
  std::set<Scene> seen;
  bool paused = false;
  long long presented = 0;
  long long starts = 0;
  const GameObjects* game = nullptr;  // the game being played

  void afterPresent() {
    ++presented;
    seen.insert(game->run.scene);
    paused = paused || game->run.paused;
    if (presented % every == 0) {
      std::printf("frame %lld: heap %ld kB in use, %ld kB\n", presented,
                  heapInUseKb(), residentKb());
      std::fflush(stdout);
    }
    if (presented >= frames) {
      SysRequestClose();
    }
    hands.step();
  }

  // Started again on the title, in the chosen mode.
  bool playOnce() {
    GameObjects objects;
    game = &objects;
    ++starts;
    bool ok = startGame(objects);
    if (ok && mode != "normal") {
      KeySetDown(modeKey(mode), true);
      framePass(objects);
      KeySetDown(modeKey(mode), false);
    }
    while (ok && framePass(objects)) {
    }
    endGame(objects);
    game = nullptr;
    return ok;
  }

  int run() {
    SysSetPresentHook([this] { afterPresent(); });
    while (presented < frames) {
      long long before = presented;
      if (!playOnce() && presented == before) {
        std::fprintf(stderr, "the game did not start\n");
        return 1;
      }
    }
    SysSetPresentHook(nullptr);
    std::printf("%s: %lld frames, %lld starts, scenes seen:", mode.c_str(),
                presented, starts);
    for (Scene s : seen) {
      std::printf(" %s", sceneName(s));
    }
    std::printf("%s\n", paused ? " and the pause" : "");
    return 0;
  }
};

int usage() {
  std::fprintf(stderr,
               "usage: nightescape-soak random normal|death|extra FRAMES "
               "[EVERY [SEED]]\n"
               "       nightescape-soak clear SCRIPT TIMES\n");
  return 1;
}

int repeatClear(const std::string& scriptPath, int times) {
  ReplayInput input;
  std::string message;
  if (!loadReplayScript(scriptPath, input, message)) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return 1;
  }
  for (int i = 1; i <= times; ++i) {
    bool cleared = false;
    playReplay(input, [&](long long, const std::string& line) {
      cleared = cleared || line.find("\"gameclear\"") != std::string::npos;
    });
    std::printf("run %d: %s, heap %ld kB in use, %ld kB\n", i,
                cleared ? "cleared" : "NOT cleared", heapInUseKb(),
                residentKb());
    std::fflush(stdout);
    if (!cleared) {
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  SysSetHeadless(true);
  std::string what = argc > 1 ? argv[1] : "";
  if (what == "clear" && argc == 4) {
    return repeatClear(argv[2], std::atoi(argv[3]));
  }
  if (what != "random" || argc < 4) {
    return usage();
  }
  Soak soak;
  soak.mode = argv[2];
  if (soak.mode != "normal" && soak.mode != "death" && soak.mode != "extra") {
    return usage();
  }
  soak.frames = std::atoll(argv[3]);
  soak.every = argc > 4 ? std::atoll(argv[4]) : 10000;
  soak.hands.random.seed(argc > 5 ? std::atoi(argv[5]) : 14);
  if (soak.frames <= 0 || soak.every <= 0) {
    return usage();
  }
  return soak.run();
}
