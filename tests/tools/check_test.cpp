#include <gtest/gtest.h>

#include <string>
#include <vector>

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
      {"stagef2p_event.csv:3:", "unknown command 'missingflag'"},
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

// A sound the game refuses to play (its header out of range, or longer
// than ten minutes where it would be decoded whole) is an error the checker
// names, not a file that merely exists; music at the mix rate is streamed
// and may be longer.
TEST(Check, NamesASoundTheGameWillNotPlay) {
  ScratchDir dir;
  writeSmallSchool(dir);
  auto fixture = [](const char* name) {
    return readFile(std::string(PLATFORM_FIXTURES) + "/" + name);
  };
  dir.write("GameData\\Sound\\se\\ok.ogg", fixture("rate_1hz.ogg"));
  dir.write("GameData\\Sound\\op.ogg", fixture("long_music.ogg"));
  dir.write("GameData\\Sound\\greeting.ogg", fixture("long_22050.ogg"));
  RunResult r = check(dir.path());
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(reports(r, "GameData/Sound/se/ok.ogg:0:0: error:",
                      "sample rate 1 Hz is outside 8000-192000"))
      << r.out;
  EXPECT_TRUE(reports(r, "GameData/Sound/greeting.ogg:0:0: error:",
                      "beyond 10 minutes, the bound of a sound decoded whole"))
      << r.out;
  EXPECT_EQ(r.out.find("GameData/Sound/op.ogg"), std::string::npos) << r.out;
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

// What the fairness rules say of a finding, and the error lines of a run
// told apart by them.
bool isFairnessFinding(const std::string& line) {
  for (const char* words : {"sees her on the", "px along its face",
                            "way on from the", "unseen way out of"}) {
    if (line.find(words) != std::string::npos) {
      return true;
    }
  }
  return false;
}

std::vector<std::string> errorLines(const RunResult& r, bool fairness) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < r.out.size()) {
    size_t end = r.out.find('\n', start);
    end = end == std::string::npos ? r.out.size() : end;
    std::string line = r.out.substr(start, end - start);
    if (line.find(": error: ") != std::string::npos &&
        isFairnessFinding(line) == fairness) {
      lines.push_back(line);
    }
    start = end + 1;
  }
  return lines;
}

TEST(Check, TheShippedGameDataHasNoError) {
  RunResult r = check(shippedGameDir());
  EXPECT_TRUE(errorLines(r, false).empty()) << r.out << r.err;
}

// The fairness rules hold on the shipped school in every mode: every
// arrival tile and checkpoint unseen for 180 frames, every Z face wide
// enough, a way on from every arrival.
TEST(Check, TheShippedMapsAreFair) {
  RunResult r = check(shippedGameDir());
  EXPECT_TRUE(errorLines(r, true).empty()) << r.out << r.err;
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

// Pictures the game would take for missing are errors, each named by why:
// a file of another format, a header beyond the size bound, a PNG cut off,
// and damaged chunks (with them the checker once wrote 234 MB of the
// decoder's warnings and found no error).
TEST(Check, PicturesTheGameRefusesAreErrors) {
  ScratchDir dir;
  writeSmallSchool(dir);
  std::string png = readFile(shippedGameDir() + "/GameData/Picture/1F.png");
  auto fixture = [](const char* name) {
    return readFile(std::string(PLATFORM_FIXTURES) + "/" + name);
  };
  dir.write("GameData\\Picture\\rankin.png", "GIF89a not a PNG");
  dir.write("GameData\\Picture\\nomal_big.png", fixture("huge_header.png"));
  dir.write("GameData\\Picture\\death_big.png", png.substr(0, png.size() / 2));
  dir.write("GameData\\Picture\\bakuhatu_anime.png",
            fixture("png_bKGD_chunk_past_end.png"));
  dir.write("GameData\\Picture\\school_map.png",
            fixture("png_tEXt_chunk_2GB.png"));
  dir.write("GameData\\Picture\\1F.png", png);
  RunResult r = check(dir.path());
  for (const char* expected :
       {"GameData/Picture/rankin.png:0:0: error: not a PNG picture",
        "GameData/Picture/nomal_big.png:0:0: error: larger than 4096 x 4096",
        "GameData/Picture/death_big.png:0:0: error: the IDAT chunk at byte 33 "
        "runs past the end of the file",
        "GameData/Picture/bakuhatu_anime.png:0:0: error: the bKGD chunk at "
        "byte 33 runs past the end of the file",
        "GameData/Picture/school_map.png:0:0: error: the tEXt chunk at byte 33 "
        "has a bad CRC"}) {
    EXPECT_NE(r.out.find(expected), std::string::npos) << expected << "\n"
                                                       << r.out;
  }
  EXPECT_EQ(r.out.find("1F.png"), std::string::npos) << r.out;
  EXPECT_NE(r.status, 0);
  EXPECT_EQ((r.out + r.err).find("libpng"), std::string::npos) << r.err;
  EXPECT_LT(r.out.size() + r.err.size(), size_t{64} << 10);
}

// The fairness rules, each shown failing in a small school of its own and
// all passing in one.
const char* const eventHeader = "column,row,mode,conditions,commands\r\n";

std::string rows(std::initializer_list<const char*> lines) {
  std::string map;
  for (const char* line : lines) {
    map += std::string(line) + "\n";
  }
  return map;
}

// A door that leads on, a room whose door opens once its switch is stepped
// on, a door seen by nobody, a Z face as wide as a tile, and a clear that
// lands her in a room without a way out (the run ends there).
void writeFairSchool(ScratchDir& dir) {
  writeSmallSchool(dir, "25,10,L,8,.1\r\n");
  dir.write("GameData\\EventData\\stagef1p_event.csv",
            std::string(eventHeader) +
                "15,36,0,zfacest,mapch(2/2/2)\r\n"
                "15,30,0,onst,mapch(2/2/15)\r\n"
                "20,20,0,onst,mapch(2/2/6),gameclear(1)\r\n");
  dir.write("GameData\\EventData\\kyousitu4_event.csv",
            std::string(eventHeader) +
                "1,1,0,onst&!noteflg,noteflg(1)\r\n"
                "2,0,0,zfacest&noteflg,mapch(15/30/2)\r\n");
  dir.write("GameData\\EventData\\kyousitu1_event.csv",
            std::string(eventHeader) + "2,0,0,zfacest,sound(1)\r\n");
}

TEST(CheckFairness, AFairSchoolHasNoFinding) {
  ScratchDir dir;
  writeFairSchool(dir);
  RunResult r = check(dir.path());
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  for (const char* words :
       {"sees her", "px along", "way on", "unseen way out"}) {
    EXPECT_EQ(r.out.find(words), std::string::npos) << words << "\n" << r.out;
  }
}

// Guard 1 stands 111 px from the arrival tile: only Death's longer sight
// reaches it. Guard 2 looks down at the switch that moves the checkpoint.
TEST(CheckFairness, AnArrivalOrCheckpointSeenTooSoonIsAnError) {
  ScratchDir dir;
  writeSmallSchool(dir, "6,2,L,8,.1\r\n20,30,D,8,.1\r\n");
  dir.write("GameData\\EventData\\stagef1p_event.csv",
            std::string(eventHeader) +
                "15,36,0,zfacest,mapch(2/2/2)\r\n"
                "20,32,0,onst&!noteflg,noteflg(1)\r\n");
  RunResult r = check(dir.path());
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(reports(r, "stagef1p_event.csv:2:17: error: Death: guard 1 ",
                      "(GameData/EnemyData/stagef1p_enemy.txt:1) sees her "
                      "on the arrival tile stagef1p (2, 2) at frame 1"))
      << r.out;
  EXPECT_FALSE(reports(r, "stagef1p_event.csv:2:17: error: Normal", ""))
      << r.out;
  EXPECT_FALSE(reports(r, "stagef1p_event.csv:2:17: error: Extra", ""))
      << r.out;
  EXPECT_TRUE(reports(r, "stagef1p_event.csv:3:23: error: Normal: guard 2 ",
                      "sees her on the checkpoint stagef1p (19, 31)"))
      << r.out;
}

// A Z event at the end of a corridor as wide as she is opens from one
// position only; one beside the corridor opens from none.
TEST(CheckFairness, AZFaceNarrowerThanTwelvePixelsIsAnError) {
  ScratchDir dir;
  writeSmallSchool(dir);
  dir.write(
      "GameData\\MapData\\kyousitu1.csv",
      rows({"1,1,1,1,1", "1,1,2,1,1", "1,1,2,1,1", "1,1,2,1,1", "1,1,1,1,1"}));
  dir.write("GameData\\EventData\\kyousitu1_event.csv",
            std::string(eventHeader) +
                "2,0,0,zfacest,sound(1)\r\n"
                "2,4,0,zonst&zfacest,sound(1)\r\n"
                "4,2,0,zfacest,sound(1)\r\n");
  RunResult r = check(dir.path());
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(reports(r, "kyousitu1_event.csv:2:1: error: ", "from 1 px"))
      << r.out;
  EXPECT_TRUE(reports(r, "kyousitu1_event.csv:3:1: error: ", "from 0 px"))
      << r.out;
  EXPECT_TRUE(reports(r, "kyousitu1_event.csv:4:1: error: ", "from 0 px"))
      << r.out;
}

// A room without a door, a room whose door needs a flag nothing sets, and a
// room whose door lies past a row that stops straight moves.
TEST(CheckFairness, AnArrivalWithoutAWayOnIsFound) {
  ScratchDir dir;
  writeSmallSchool(dir);
  dir.write("GameData\\MapData\\AtariData.csv", "0,1,0,2,\n");
  dir.write("GameData\\EventData\\stagef1p_event.csv",
            std::string(eventHeader) +
                "15,36,0,zfacest,mapch(2/2/6)\r\n"
                "15,30,0,onst,mapch(2/2/15)\r\n"
                "15,20,0,onst,mapch(1/3/7)\r\n");
  dir.write(
      "GameData\\EventData\\kyousitu4_event.csv",
      std::string(eventHeader) + "2,0,0,zfacest&noteflg,mapch(15/30/2)\r\n");
  dir.write(
      "GameData\\MapData\\kyousitu3.csv",
      rows({"1,1,1,1,1", "1,2,2,2,1", "1,3,3,3,1", "1,2,2,2,1", "1,1,1,1,1"}));
  dir.write("GameData\\EventData\\kyousitu3_event.csv",
            std::string(eventHeader) + "2,0,0,zfacest,mapch(15/20/2)\r\n");
  RunResult r = check(dir.path());
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(reports(r, "stagef1p_event.csv:2:17: error: no way on ",
                      "arrival tile kyousitu2 (2, 2)"))
      << r.out;
  EXPECT_TRUE(reports(r, "stagef1p_event.csv:3:14: error: no way on ",
                      "arrival tile kyousitu4 (2, 2)"))
      << r.out;
  EXPECT_TRUE(reports(r, "stagef1p_event.csv:4:14: warning: the way on ",
                      "passes tiles that stop straight moves"))
      << r.out;
  EXPECT_FALSE(reports(r, "stagef1p_event.csv:4:14: error", "")) << r.out;
}

// A room whose way on lies at the feet of guards, she arriving at its far
// end: a sentry facing the way on keeps her from it for good (she can only
// hide: a warning); facing away, he lets her walk up behind him; three who
// wait and then sweep the room side by side find her wherever she goes.
TEST(CheckFairness, AnArrivalLeftOnlyPastGuardsIsFound) {
  const std::string sweep = "u0/.60/l5/l0/.1000\r\n";
  const struct {
    std::string guards;
    const char* finding;  // nullptr: none
  } cases[] = {
      {"7,2,L,8,l0/.1000\r\n",
       "warning: no unseen way out of the arrival tile kyousitu4 (1, 2) to a "
       "way on within 3600 frames, though she can stay hidden "
       "(Normal, Death, Extra)"},
      {"7,2,R,8,r0/.1000\r\n", nullptr},
      {"7,1,U,8," + sweep + "7,2,U,8," + sweep + "7,3,U,8," + sweep,
       "error: no unseen way out of the arrival tile kyousitu4 (1, 2): every "
       "way she can walk from it is seen by frame "},
  };
  for (const auto& c : cases) {
    ScratchDir dir;
    writeSmallSchool(dir);
    const char* wall = "1,1,1,1,1,1,1,1,1";
    const char* floor = "1,2,2,2,2,2,2,2,1";
    dir.write("GameData\\MapData\\kyousitu4.csv",
              rows({wall, floor, floor, floor, wall}));
    dir.write("GameData\\EnemyData\\kyousitu4_enemy.txt", c.guards);
    dir.write("GameData\\EventData\\stagef1p_event.csv",
              std::string(eventHeader) + "15,36,0,zfacest,mapch(1/2/15)\r\n");
    dir.write("GameData\\EventData\\kyousitu4_event.csv",
              std::string(eventHeader) + "6,2,0,onst,mapch(2/2/6)\r\n");
    RunResult r = check(dir.path());
    EXPECT_FALSE(reports(r, "sees her on the arrival tile kyousitu4", ""))
        << r.out;
    bool any = r.out.find("no unseen way out of the arrival tile kyousitu4") !=
               std::string::npos;
    if (c.finding == nullptr) {
      EXPECT_FALSE(any) << c.guards << r.out;
    } else {
      EXPECT_TRUE(
          reports(r, std::string("stagef1p_event.csv:2:17: ") + c.finding, ""))
          << c.guards << r.out;
    }
  }
}

}  // namespace
