// The test stages as a modder reaches them: a map change written into an
// event file of the first floor leads to the chip gallery, and from there
// into the test classroom, where every event command is tried once.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tool_fixture.h"

namespace fs = std::filesystem;

namespace {

// The small school around the shipped test stages, their collision table,
// flags and sounds (the sounds show in the trace).
void writeTestStageSchool(const ScratchDir& dir) {
  writeSmallSchool(dir);
  const std::string shipped = shippedGameDir() + "/GameData/";
  for (const char* file :
       {"MapData/AtariData.csv", "MapData/beta_stage.csv",
        "MapData/betakyousitu_stage.csv", "EventData/beta_event.csv",
        "EventData/betakyousitu_event.csv", "EventData/_FlagDeclaration.csv",
        "EnemyData/dificultbeta_enemy.txt"}) {
    dir.write(std::string("GameData/") + file, readFile(shipped + file));
  }
  fs::copy(shipped + "Sound", dir.path() + "/GameData/Sound",
           fs::copy_options::recursive);
  // What a modder writes: Z on the start tile leads to beta's door.
  dir.write("GameData\\EventData\\stagef1p_event.csv",
            "column,row,mode,conditions,commands\r\n"
            "15,36,0,zonst,mapch(8/4/0)\r\n");
}

std::vector<std::string> traceLines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    out.push_back(line);
  }
  return out;
}

TEST(TestStages, EveryEventCommandWorksInTheTestClassroom) {
  ScratchDir dir;
  writeTestStageSchool(dir);
  std::string trace = dir.path() + "/trace.jsonl";
  RunResult r = runCommand(std::string(REPLAY_BINARY) + " --dir " + dir.path() +
                           " --trace " + trace + " " + TOOL_RUNS_DIR +
                           "/test_stages_tour.txt");
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> lines = traceLines(readFile(trace));
  // What each station shows, in the order the tour visits them.
  struct Milestone {
    const char* what;
    std::vector<const char*> words;
  };
  const Milestone milestones[] = {
      {"beta, through the modder's map change", {"\"stage\":0,"}},
      {"the classroom, through beta's door", {"\"stage\":1,"}},
      {"fadeout", {"\"stage\":1,", "\"brightness\":0,"}},
      {"fadein", {"\"stage\":1,", "\"brightness\":130,"}},
      {"the switch's sound", {"\"sounds\":[\"ok\"]"}},
      {"the switch's flag", {"\"flags\":[\"betaflg\"]"}},
      {"the cannon", {"\"sounds\":[\"taihou\""}},
      {"the cannon's music", {"\"music\":\"pressure\""}},
      {"the play music again", {"\"music\":\"play\""}},
      {"the locked door's sound", {"\"sounds\":[\"select\"]"}},
      {"the locked door's text", {"\"message\":[7,"}},
      {"the map change within the room",
       {"\"stage\":1,", "\"player\":{\"x\":64,\"y\":288,"}},
      {"playermove", {"\"player\":{\"x\":64,\"y\":243,\"facing\":\"Right\""}},
      {"the double door's sound", {"\"sounds\":[\"door\"]"}},
      {"beta again, facing down",
       {"\"stage\":0,", "\"player\":{\"x\":256,\"y\":128,\"facing\":\"Down\""}},
  };
  size_t at = 0;
  for (const Milestone& m : milestones) {
    auto holds = [&](const std::string& line) {
      for (const char* w : m.words) {
        if (line.find(w) == std::string::npos) {
          return false;
        }
      }
      return true;
    };
    while (at < lines.size() && !holds(lines[at])) {
      ++at;
    }
    ASSERT_LT(at, lines.size()) << "never shown: " << m.what;
  }
}

}  // namespace
