// The recorded Normal run, played twice in one fresh process: once with the
// renderer's fast paths, once with its plain per-pixel path alone. Every
// presented frame must be the same to the pixel, and the run must pass
// the screens the fast paths are there for. The same for the skip of
// frames that repeat the last one, on each of the recorded runs: every
// frame presented with the skip is the one drawn out without it.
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
#include <string>
#include <vector>

#include "game_objects.h"
#include "headless_fixture.h"
#include "replay_run.h"
#include "replay_script_file.h"

namespace fs = std::filesystem;

namespace {

struct PresentedFrame {
  std::uint64_t sum = 0;
  bool skipped = false;
  std::string screen;
};

std::uint64_t frameSum(const std::uint32_t* pixels) {
  // Each step is an xor and a multiplication by an odd number modulo 2^64, and both can be undone.
  // Two frames that differ in a single pixel therefore get different sums, and the order of the
  // pixels counts too.
  std::uint64_t h = 1469598103934665603ULL;
  for (int i = 0; i < screenWidth * screenHeight; ++i) {
    h = (h ^ pixels[i]) * 1099511628211ULL;
  }
  return h;
}

bool has(const std::string& line, const char* what) {
  return line.find(what) != std::string::npos;
}

// The kind of screen a frame shows, from its trace line.
std::string screenOf(const std::string& line, const GameObjects& game) {
  if (has(line, "\"scene\":\"Title\"")) {
    return "title";
  }
  if (!has(line, "\"scene\":\"Play\"")) {
    return "other";
  }
  if (game.cannon.cannonStep == 5) {
    return "explosion";
  }
  if (!has(line, "\"message\":null")) {
    return "message";
  }
  if (has(line, "\"stage\":11,") || has(line, "\"stage\":12,")) {
    return "rooftop";
  }
  return has(line, "\"guards\":[]") ? "floor" : "floor with guards";
}

struct Pass {
  bool fastPaths;
  bool skipUnchanged;
  std::string gameDir;
  std::string outPath;
};

// Plays the run in the pass's game folder and writes one line per
// presented frame.
bool playPass(const ReplayInput& input, const Pass& pass) {
  if (chdir(pass.gameDir.c_str()) != 0) {
    return false;
  }
  std::ofstream out(pass.outPath);
  SysSetHeadless(true);
  GfxUseFastPaths(pass.fastPaths);
  GfxSkipUnchangedFrames(pass.skipUnchanged);
  long long skipped = 0;
  playReplayWatching(input, [&out, &skipped](long long, const std::string& line,
                                             const GameObjects& game) {
    long long now = GfxUnchangedFramesSkipped();
    out << frameSum(GfxPresentedFrame()) << " " << (now > skipped) << " "
        << screenOf(line, game) << "\n";
    skipped = now;
  });
  out.close();
  return static_cast<bool>(out);
}

// Both passes in one child, one after the other. The texts are drawn in
// the fonts fontconfig finds when a process first asks: two processes are
// answered differently when the system's fonts change between them (a font
// package installed beside the test, say), and every text would then
// differ between the paths for no fault of theirs.
void playBothInChild(const Pass (&passes)[2], const char* run) {
  for (const Pass& pass : passes) {
    fs::copy(shippedGameDir(), pass.gameDir, fs::copy_options::recursive);
    for (const auto& f : fs::directory_iterator(pass.gameDir + "/Data")) {
      fs::remove(f.path());
    }
  }
  ReplayInput input;
  std::string message;
  ASSERT_TRUE(loadReplayScript(run, input, message)) << message;
  pid_t child = fork();
  if (child == 0) {
    bool played = playPass(input, passes[0]) && playPass(input, passes[1]);
    std::_Exit(played ? 0 : 3);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the two runs ended with status " << status;
}

std::vector<PresentedFrame> framesOf(const Pass& pass) {
  std::vector<PresentedFrame> frames;
  std::ifstream in(pass.outPath);
  PresentedFrame f;
  while (in >> f.sum >> f.skipped && std::getline(in >> std::ws, f.screen)) {
    frames.push_back(f);
  }
  return frames;
}

TEST(FastPaths, DrawEveryFrameOfTheNormalRunAsThePlainPathDoes) {
  ScratchDir dir;
  const Pass passes[2] = {
      {true, true, dir.path() + "/fast", dir.path() + "/fast.txt"},
      {false, true, dir.path() + "/plain", dir.path() + "/plain.txt"}};
  playBothInChild(passes, RUNS "/normal.txt");
  std::vector<PresentedFrame> fast = framesOf(passes[0]);
  std::vector<PresentedFrame> plain = framesOf(passes[1]);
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

// Which screens skip is told by the run: the title and a message waiting
// for its key hold still for many frames.
TEST(UnchangedFrames, PresentEveryFrameOfTheRecordedRunsAsDrawnOut) {
  for (const char* run : {"normal", "death", "extra"}) {
    ScratchDir dir;
    const Pass passes[2] = {
        {true, true, dir.path() + "/skip", dir.path() + "/skip.txt"},
        {true, false, dir.path() + "/drawn", dir.path() + "/drawn.txt"}};
    playBothInChild(passes, (std::string(RUNS) + "/" + run + ".txt").c_str());
    std::vector<PresentedFrame> skip = framesOf(passes[0]);
    std::vector<PresentedFrame> drawn = framesOf(passes[1]);
    ASSERT_EQ(skip.size(), drawn.size()) << run;
    ASSERT_GT(skip.size(), 1000u) << run;
    std::set<std::string> skippedOn;
    int differing = 0;
    for (size_t i = 0; i < skip.size(); ++i) {
      EXPECT_FALSE(drawn[i].skipped) << run << " frame " << i + 1;
      if (skip[i].skipped) {
        skippedOn.insert(skip[i].screen);
      }
      if (skip[i].sum != drawn[i].sum && ++differing <= 5) {
        ADD_FAILURE() << run << " frame " << i + 1 << " (" << skip[i].screen
                      << (skip[i].skipped ? ", skipped" : ", drawn")
                      << ") differs from the frame drawn out";
      }
    }
    EXPECT_EQ(differing, 0) << run;
    EXPECT_EQ(skippedOn.count("title"), 1u) << run << " never skips a frame";
  }
}

}  // namespace
