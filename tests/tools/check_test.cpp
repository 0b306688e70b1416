#include <gtest/gtest.h>

#include "tool_fixture.h"

namespace {

RunResult check(const std::string& dir) {
  return runCommand(std::string(CHECK_BINARY) + " " + dir);
}

bool reports(const RunResult& r, const std::string& where,
             const std::string& words) {
  size_t at = r.out.find(where);
  while (at != std::string::npos) {
    size_t end = r.out.find('\n', at);
    if (r.out.substr(at, end - at).find(words) != std::string::npos) {
      return true;
    }
    at = r.out.find(where, at + 1);
  }
  return false;
}

TEST(Check, TheMinimalFixtureHasNoError) {
  ScratchDir dir;
  writeSmallSchool(dir);
  RunResult r = check(dir.path());
  EXPECT_EQ(r.status, 0) << r.out << r.err;
}

TEST(Check, FindsEveryPlantedFaultAtItsLine) {
  ScratchDir dir;
  writeSmallSchool(dir);
  dir.write("GameData\\EventData\\stagef2p_event.csv",
            "column,row,mode,conditions,commands\r\n"
            "1,1,0,undeclaredflag,sound(1)\r\n"
            "1,2,0,onst,missingflag(1)\r\n"
            "1,3,0,onst,mapch(1/2)\r\n"
            "1,1,0,onst,mapch(1/1/16)\r\n"
            "1,1,0,onst,mapch(99/99/2)\r\n"
            "1,1,0,onst,mapch(0/0/2)\r\n"
            "1,1,0,onst,fadein(0)\r\n");
  dir.write("GameData\\EnemyData\\stagef3p_enemy.txt",
            "9,9,D,8,.1\r\n0,0,U,8,.1\r\n");
  dir.write("GameData\\EventData\\kyousitu1_event.csv",
            "column,row,mode,conditions,commands\r\nx,1,0,onst,sound(1)\r\n");
  RunResult r = check(dir.path());
  EXPECT_EQ(r.status, 1);
  struct Planted {
    const char* where;
    const char* words;
  };
  const Planted planted[] = {
      {"stagef2p_event.csv:2:", "undeclared flag 'undeclaredflag'"},
      {"stagef2p_event.csv:3:", "undeclared flag 'missingflag'"},
      {"stagef2p_event.csv:4:", "mapch needs"},
      {"stagef2p_event.csv:5:", "outside 0-15"},
      {"stagef2p_event.csv:6:", "outside its map"},
      {"stagef2p_event.csv:7:", "blocks a step"},
      {"stagef2p_event.csv:8:", "fadein divisor 0"},
      {"stagef3p_enemy.txt:1:", "outside its map"},
      {"stagef3p_enemy.txt:2:", "blocking tile"},
      {"kyousitu1_event.csv:2:1:", "error"},
  };
  for (const Planted& p : planted) {
    EXPECT_TRUE(reports(r, p.where, p.words))
        << p.where << " " << p.words << "\n"
        << r.out;
  }
}

// A sound the game refuses to play (its header out of range) is an error
// the checker names, not a file that merely exists.
TEST(Check, NamesASoundTheGameWillNotPlay) {
  ScratchDir dir;
  writeSmallSchool(dir);
  dir.write("GameData\\Sound\\se\\ok.ogg",
            readFile(std::string(PLATFORM_FIXTURES) + "/rate_1hz.ogg"));
  RunResult r = check(dir.path());
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(reports(r, "GameData/Sound/se/ok.ogg:0:0: error:",
                      "sample rate 1 Hz is outside 8000-192000"))
      << r.out;
}

// What the game reads on without a word: walls that become floor, a map
// cut off, a message ended early.
TEST(Check, WarnsWhereTheGameReadsOnSilently) {
  ScratchDir dir;
  writeSmallSchool(dir);
  dir.write("GameData\\MapData\\kyousitu1.csv",
            "1,1,1,1,1\r\n1,2,2\r\n1,1,1,1,1\r\n1,1,1");
  dir.write("GameData\\TextData\\noteget.txt", "aahello\r\naabye\xFFthere\r\n");
  RunResult r = check(dir.path());
  EXPECT_EQ(r.status, 0) << r.out;
  struct Expected {
    const char* where;
    const char* words;
  };
  const Expected expected[] = {
      {"GameData/MapData/AtariData.csv:0:0: warning:",
       "collision table of 4 values for 168 chips: chips 4-167 never block"},
      {"GameData/MapData/kyousitu1.csv:2:1: warning:",
       "row of 3 cells in a map 5 wide"},
      {"GameData/MapData/kyousitu1.csv:4:1: warning:",
       "last row not ended by a line feed"},
      {"GameData/TextData/noteget.txt:2:6: warning:", "byte 0xFF"},
  };
  for (const Expected& e : expected) {
    EXPECT_TRUE(reports(r, e.where, e.words))
        << e.where << " " << e.words << "\n"
        << r.out;
  }
}

TEST(Check, TheShippedGameDataHasNoError) {
  RunResult r = check(shippedGameDir());
  EXPECT_EQ(r.status, 0) << r.out << r.err;
}

// The checker's own findings name a file as the folder shows it and stand
// at the column of what they find; a file as a whole stands at 0:0.
TEST(Check, ItsOwnFindingsStandWhereTheyAre) {
  ScratchDir dir;
  writeSmallSchool(dir);
  dir.write("GameData\\TextData\\noteget.txt",
            "aa" + std::string(62, 'x') + "\r\n");
  RunResult r = runCommand(std::string(CHECK_BINARY) + " " + dir.path());
  for (const char* expected :
       {"GameData/TextData/noteget.txt:1:64: warning: line of 62 text bytes",
        "GameData/TextData/startmessage.txt:0:0: warning: missing message",
        "GameData/Picture/black.png:0:0: warning: missing picture",
        "GameData/Sound/op.ogg:0:0: warning: missing sound"}) {
    EXPECT_NE(r.out.find(expected), std::string::npos) << expected << "\n"
                                                       << r.out;
  }
}

}  // namespace
