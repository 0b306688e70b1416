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

#include "cannon_sequence.h"
#include "headless_fixture.h"
#include "replay_run.h"

namespace fs = std::filesystem;

namespace {

// One line of a child's output: the checksum of the pixels and the label of the screen.
struct PresentedFrame {
  std::uint64_t sum = 0;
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
std::string screenOf(const std::string& line) {
  if (has(line, "\"scene\":\"Title\"")) {
    return "title";
  }
  if (!has(line, "\"scene\":\"Play\"")) {
    return "other";
  }
  // Taken from live state and not from the trace line, so this has to be called in the process
  // that plays the run, while the frame is current. It stands before the message and stage checks
  // because the first match gives the label.
  if (cannonState.cannonStep == 5) {
    return "explosion";
  }
  if (!has(line, "\"message\":null")) {
    return "message";
  }
  // The comma after the number keeps a longer number that starts with the same digits from
  // matching.
  if (has(line, "\"stage\":11,") || has(line, "\"stage\":12,")) {
    return "rooftop";
  }
  return has(line, "\"guards\":[]") ? "floor" : "floor with guards";
}

// In the child: plays the run and writes one line per presented frame.
[[noreturn]] void playRun(const std::string& gameDir, bool fastPaths,
                          const std::string& outPath) {
  std::ifstream in(NORMAL_RUN, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  ReplayInput input;
  std::string error;
  // The input is read before the change of folder, so a relative path to it still works. If
  // parsing fails, chdir is not tried; both failures end with 3, which the parent reports.
  if (!parseReplayInput(text.str(), input, error) ||
      chdir(gameDir.c_str()) != 0) {
    std::_Exit(3);
  }
  std::ofstream out(outPath);
  SysSetHeadless(true);
  GfxUseFastPaths(fastPaths);
  // Hash and label are taken inside the callback, once per frame, while that frame's pixels and
  // state are still there.
  playReplay(input, [&out](long long, const std::string& line) {
    out << frameSum(GfxPresentedFrame()) << " " << screenOf(line) << "\n";
  });
  // _Exit runs no destructors and flushes no streams, so lines still in the buffer would be lost
  // without this. It is used so that the forked copy does not run the test program's own exit
  // work.
  out.close();
  std::_Exit(0);
}

// Each run gets its own copy of the game with an emptied Data folder. Neither can see files the
// other wrote, so both start from the same state.
std::vector<PresentedFrame> runInChild(const std::string& scratch,
                                       bool fastPaths) {
  std::string name = fastPaths ? "fast" : "plain";
  std::string gameDir = scratch + "/" + name;
  fs::copy(shippedGameDir(), gameDir, fs::copy_options::recursive);
  for (const auto& f : fs::directory_iterator(gameDir + "/Data")) {
    fs::remove(f.path());
  }
  std::string outPath = scratch + "/" + name + ".txt";
  // A fork per run gives each a fresh copy of the globals. playRun does not return, so only the
  // parent goes on below.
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
  // The label is read to the end of the line because it can hold spaces, as in "floor with
  // guards". std::ws drops the space after the sum.
  while (in >> f.sum && std::getline(in >> std::ws, f.screen)) {
    frames.push_back(f);
  }
  return frames;
}

TEST(FastPaths, DrawEveryFrameOfTheNormalRunAsThePlainPathDoes) {
  ScratchDir dir;
  std::vector<PresentedFrame> fast = runInChild(dir.path(), true);
  std::vector<PresentedFrame> plain = runInChild(dir.path(), false);
  // Stops here if the lengths differ, since the loop indexes both lists by the same i. The next
  // check keeps two empty or very short runs from passing as equal.
  ASSERT_EQ(fast.size(), plain.size());
  ASSERT_GT(fast.size(), 1000u);
  std::set<std::string> screens;
  int differing = 0;
  for (size_t i = 0; i < fast.size(); ++i) {
    screens.insert(fast[i].screen);
    // The count goes up for each differing frame, but only the first five are printed.
    if (fast[i].sum != plain[i].sum && ++differing <= 5) {
      ADD_FAILURE() << "frame " << i + 1 << " (" << fast[i].screen
                    << ") differs between the fast and the plain path";
    }
  }
  EXPECT_EQ(differing, 0);
  // Equal frames prove little if the run misses the screens in question, so each of these must
  // turn up at least once.
  for (const char* screen :
       {"title", "floor with guards", "rooftop", "message", "explosion"}) {
    EXPECT_EQ(screens.count(screen), 1u) << "the run never shows " << screen;
  }
}

}  // namespace
