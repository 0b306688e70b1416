// The recorded Normal run, played twice in fresh processes: once with the
// renderer's fast paths, once with its plain per-pixel path alone. Every
// presented frame must be the same to the pixel, and the run must pass
// the screens the fast paths are there for.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "messages/cannon_sequence.h"
#include "messages/message_table.h"
#include "replay_input.h"
#include "shell/game.h"
#include "shell/run_state.h"

namespace fs = std::filesystem;

namespace {

struct PresentedFrame {
  std::uint64_t sum = 0;
  std::string screen;
};

std::uint64_t frameSum(const std::uint32_t* pixels) {
  std::uint64_t h = 1469598103934665603ULL;
  for (int i = 0; i < screenWidth * screenHeight; ++i) {
    h = (h ^ pixels[i]) * 1099511628211ULL;
  }
  return h;
}

std::string screenOf(const GameObjects& game) {
  if (runState.scene == Scene::Title) {
    return "title";
  }
  if (runState.scene != Scene::Play) {
    return "other";
  }
  if (cannonState.cannonStep == 5) {
    return "explosion";
  }
  if (openMessage > 0) {
    return "message";
  }
  if (game.map->stageNumber == 11 || game.map->stageNumber == 12) {
    return "rooftop";
  }
  for (const GuardRecord& g : game.guards.guards) {
    if (g.active) {
      return "floor with guards";
    }
  }
  return "floor";
}

struct Player {
  GameObjects game;
  ReplayInput input;
  size_t cursor = 0;
  std::ofstream out;
};

Player* player = nullptr;

void hold(Player& p, size_t n) {
  p.cursor = n;
  holdReplayFrame(p.input.frames[n - 1]);
}

void next(Player& p) {
  if (p.cursor < p.input.frames.size()) {
    hold(p, p.cursor + 1);
  } else {
    SysRequestClose();
  }
}

// In the child: plays the run and writes one line per presented frame.
[[noreturn]] void playRun(const std::string& gameDir, bool fastPaths,
                          const std::string& outPath) {
  static Player p;
  player = &p;
  std::ifstream in(NORMAL_RUN, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  if (!parseReplayInput(text.str(), p.input, error) ||
      chdir(gameDir.c_str()) != 0) {
    std::_Exit(3);
  }
  p.out.open(outPath);
  SysSetHeadless(true);
  GfxUseFastPaths(fastPaths);
  SysSetPresentHook([] {
    player->out << frameSum(GfxPresentedFrame()) << " "
                << screenOf(player->game) << "\n";
    next(*player);
  });
  SysSetWaitHook([] { next(*player); });
  hold(p, 1);
  if (startGame(p.game)) {
    while (framePass(p.game)) {
    }
  }
  endGame(p.game);
  p.out.close();
  std::_Exit(0);
}

std::vector<PresentedFrame> runInChild(const std::string& scratch,
                                       bool fastPaths) {
  std::string name = fastPaths ? "fast" : "plain";
  std::string gameDir = scratch + "/" + name;
  fs::copy(shippedGameDir(), gameDir, fs::copy_options::recursive);
  for (const auto& f : fs::directory_iterator(gameDir + "/Data")) {
    fs::remove(f.path());
  }
  std::string outPath = scratch + "/" + name + ".txt";
  pid_t child = fork();
  if (child == 0) {
    playRun(gameDir, fastPaths, outPath);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << name << " run ended with status " << status;
  std::vector<PresentedFrame> frames;
  std::ifstream in(outPath);
  PresentedFrame f;
  while (in >> f.sum && std::getline(in >> std::ws, f.screen)) {
    frames.push_back(f);
  }
  return frames;
}

TEST(FastPaths, DrawEveryFrameOfTheNormalRunAsThePlainPathDoes) {
  ScratchDir dir;
  std::vector<PresentedFrame> fast = runInChild(dir.path(), true);
  std::vector<PresentedFrame> plain = runInChild(dir.path(), false);
  ASSERT_EQ(fast.size(), plain.size());
  ASSERT_GT(fast.size(), 1000u);
  std::set<std::string> screens;
  int differing = 0;
  for (size_t i = 0; i < fast.size(); ++i) {
    screens.insert(fast[i].screen);
    if (fast[i].sum != plain[i].sum && ++differing <= 5) {
      ADD_FAILURE() << "frame " << i + 1 << " (" << fast[i].screen
                    << ") differs between the fast and the plain path";
    }
  }
  EXPECT_EQ(differing, 0);
  for (const char* screen :
       {"title", "floor with guards", "rooftop", "message", "explosion"}) {
    EXPECT_EQ(screens.count(screen), 1u) << "the run never shows " << screen;
  }
}

}  // namespace
