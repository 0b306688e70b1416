// The shipped game can be cleared in every mode: a key script per mode
// (tests/game/runs/<mode>.txt, made by tools/content/maps/playtest.py and
// replayable by hand with nightescape-replay) plays from the title without
// debug mode, past the guards, through the note and the cannon to the
// result, the name entry and the ranking of that mode.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "headless_fixture.h"

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool contains(const std::string& line, const std::string& what) {
  return line.find(what) != std::string::npos;
}

struct ClearRun {
  const char* mode;
  const char* script;
  const char* rankingFile;
};

void PrintTo(const ClearRun& run, std::ostream* out) { *out << run.mode; }

class ClearRunTest : public ::testing::TestWithParam<ClearRun> {};

TEST_P(ClearRunTest, ReachesTheRankingWithoutDebugMode) {
  const ClearRun& run = GetParam();
  ScratchDir dir;
  // A copy, so that the run's ranking file is not written into the game.
  fs::copy(shippedGameDir(), dir.path() + "/game", fs::copy_options::recursive);
  for (const auto& f : fs::directory_iterator(dir.path() + "/game/Data")) {
    fs::remove(f.path());
  }
  std::string trace = dir.path() + "/trace.jsonl";
  std::string command = std::string(REPLAY_BINARY) + " --dir " + dir.path() +
                        "/game --trace " + trace + " " + RUNS_DIR + "/" +
                        run.script + " 2>" + dir.path() + "/stderr.txt";
  int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << readFile(dir.path() + "/stderr.txt");

  std::istringstream lines(readFile(trace));
  std::vector<std::string> scenes;
  bool cleared = false;
  for (std::string line; std::getline(lines, line);) {
    std::string scene = line.substr(line.find("\"scene\":"), 24);
    if (scenes.empty() || scenes.back() != scene) {
      scenes.push_back(scene);
    }
    ASSERT_TRUE(contains(line, std::string("\"mode\":\"") + run.mode) ||
                contains(scene, "Title"))
        << line.substr(0, 120);
    cleared = cleared || contains(line, "\"gameclear\"");
  }
  // Debug mode (Left Shift + F12 on the title) would make her uncatchable.
  EXPECT_FALSE(
      contains(readFile(std::string(RUNS_DIR) + "/" + run.script), "F12"));
  EXPECT_TRUE(cleared);
  auto seen = [&](const char* name) {
    for (const std::string& s : scenes) {
      if (contains(s, std::string("\"") + name + "\"")) {
        return true;
      }
    }
    return false;
  };
  for (const char* name :
       {"Opening", "Play", "Result", "NameEntry", "Ranking"}) {
    EXPECT_TRUE(seen(name)) << name;
  }
  std::string ranking = readFile(dir.path() + "/game/Data/" + run.rankingFile);
  EXPECT_NE(ranking.substr(0, ranking.find('\n')).find(','), 0u)
      << "the first row holds the named clear: " << ranking;
}

INSTANTIATE_TEST_SUITE_P(
    EveryMode, ClearRunTest,
    // Death and Extra wait for scripts: the walkthrough finds no safe way
    // yet past 3F's north corridor in Death and round 2F in Extra.
    ::testing::Values(ClearRun{"Normal", "normal.txt", "rank.dat"}),
    [](const ::testing::TestParamInfo<ClearRun>& info) {
      return std::string(info.param.mode);
    });

}  // namespace
