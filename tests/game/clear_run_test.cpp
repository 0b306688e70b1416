// The shipped game can be cleared in every mode: a key script per mode
// (tests/game/runs/<mode>.txt, made by tools/content/maps/playtest.py and
// replayable by hand with nightescape-replay) plays from the title without
// debug mode, past the guards, through the note and the cannon to the
// result, the name entry and the ranking of that mode. Normal walks into
// every stage of the story; Death is caught once and goes on from the
// checkpoint.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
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

// The number after a key in a trace line, such as "stage":11.
int traceNumber(const std::string& line, const std::string& key) {
  size_t at = line.find("\"" + key + "\":");
  if (at == std::string::npos) {
    return -1;
  }
  return std::atoi(line.c_str() + at + key.size() + 3);
}

struct ClearRun {
  const char* mode;
  const char* script;
  const char* rankingFile;
  // The ranking's first line after the run: the typed name and the clear
  // time in seconds, so that a changed school shows in the clear times.
  const char* firstRankingLine;
  int gameOvers;
  std::set<int> stages;  // every stage the run must set foot on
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
  std::set<int> stages;
  bool cleared = false;
  int gameOvers = 0;
  for (std::string line; std::getline(lines, line);) {
    std::string scene = line.substr(line.find("\"scene\":"), 24);
    if (scenes.empty() || scenes.back() != scene) {
      scenes.push_back(scene);
    }
    ASSERT_TRUE(contains(line, std::string("\"mode\":\"") + run.mode) ||
                contains(scene, "Title"))
        << line.substr(0, 120);
    if (contains(scene, "\"Play\"")) {
      stages.insert(traceNumber(line, "stage"));
    }
    gameOvers = std::max(gameOvers, traceNumber(line, "gameOverCount"));
    cleared = cleared || contains(line, "\"gameclear\"");
  }
  // Debug mode (Left Shift + F12 on the title) would make her uncatchable.
  EXPECT_FALSE(
      contains(readFile(std::string(RUNS_DIR) + "/" + run.script), "F12"));
  EXPECT_TRUE(cleared);
  EXPECT_EQ(gameOvers, run.gameOvers);
  for (int stage : run.stages) {
    EXPECT_TRUE(stages.count(stage) != 0) << "never on stage " << stage;
  }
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
  if (run.gameOvers > 0) {
    EXPECT_TRUE(seen("GameOver"));
  }
  std::string ranking = readFile(dir.path() + "/game/Data/" + run.rankingFile);
  EXPECT_EQ(ranking.substr(0, ranking.find_first_of("\r\n")),
            run.firstRankingLine)
      << ranking;
}

// Every stage the story can reach; the test stages 0 and 1 are not on it.
const std::set<int> wholeSchool = {2, 3,  4,  5,  6,  7,  8,
                                   9, 10, 11, 12, 13, 14, 15};
// The short way: 1F, 2F, the staff room twice, the second 2F, classroom
// 2-2, the second 3F, the rooftop, and the second 1F where she lands.
const std::set<int> shortWay = {8, 9, 6, 7, 14, 3, 15, 11, 13};

INSTANTIATE_TEST_SUITE_P(
    EveryMode, ClearRunTest,
    ::testing::Values(ClearRun{"Normal", "normal.txt", "rank.dat", "TSUMUGI,78",
                               0, wholeSchool},
                      ClearRun{"Death", "death.txt", "deathmoderank.dat",
                               "TSUMUGI,84", 1, shortWay},
                      ClearRun{"Extra", "extra.txt", "krank.dat", "TSUMUGI,92",
                               0, shortWay}),
    [](const ::testing::TestParamInfo<ClearRun>& info) {
      return std::string(info.param.mode);
    });

}  // namespace
