#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check_fixture.h"

namespace {

TEST(Check, TheMinimalFixtureHasNoError) {
  ScratchDir dir;
  // The small school has no pictures, sounds or messages. Those gaps are warnings, which leave the
  // status at 0.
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
  expectFindings(
      r, {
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
         });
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
  expectFindings(r,
                 {{"GameData/Sound/se/ok.ogg:0:0: error:",
                   "sample rate 1 Hz is outside 8000-192000"},
                  {"GameData/Sound/greeting.ogg:0:0: error:",
                   "beyond 10 minutes, the bound of a sound decoded whole"}});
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
  expectFindings(
      r, {
             {"GameData/MapData/AtariData.csv:0:0: warning:",
              "collision table of 4 values for 168 chips: chips 4-167 never "
              "block"},
             {"GameData/MapData/kyousitu1.csv:2:1: warning:",
              "row of 3 cells in a map 5 wide"},
             {"GameData/MapData/kyousitu1.csv:4:1: warning:",
              "last row not ended by a line feed"},
             {"GameData/TextData/noteget.txt:2:6: warning:", "byte 0xFF"},
         });
}

// What the fairness rules say of a finding, and the error lines of a run
// told apart by them.
bool isFairnessFinding(const std::string& line) {
  for (const char* words :
       {"sees her on the", "px along its face", "along its face must open it",
        "meets guard", "way on from the", "unseen way out of",
        "has a window of"}) {
    if (line.find(words) != std::string::npos) {
      return true;
    }
  }
  return false;
}

std::vector<std::string> errorLines(const RunResult& r, bool fairness,
                                    const char* kind = ": error: ") {
  std::vector<std::string> lines;
  for (const std::string& line : outputLines(r)) {
    if (line.find(kind) != std::string::npos &&
        isFairnessFinding(line) == fairness) {
      lines.push_back(line);
    }
  }
  return lines;
}

TEST(Check, TheShippedGameDataHasNoError) {
  RunResult r = check(shippedGameDir());
  EXPECT_TRUE(errorLines(r, false).empty()) << r.out << r.err;
}

// The fairness rules hold on the shipped school in every mode, without a
// warning: every arrival tile and checkpoint unseen for 180 frames, every
// Z face wide enough and every thing answering Z from all round, guards
// who never meet, a way on from every arrival that she can leave unseen
// within a window of 15 frames.
TEST(Check, TheShippedMapsAreFair) {
  RunResult r = check(shippedGameDir());
  EXPECT_TRUE(errorLines(r, true).empty()) << r.out << r.err;
  EXPECT_TRUE(errorLines(r, true, ": warning: ").empty()) << r.out << r.err;
}

// The checker's own findings name a file as the folder shows it and stand
// at the column of what they find; a file as a whole stands at 0:0.
TEST(Check, ItsOwnFindingsStandWhereTheyAre) {
  ScratchDir dir;
  writeSmallSchool(dir);
  // Two leading bytes and 62 text bytes make 64, so the expected column 64 is the last x, the
  // first byte cut.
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
       {"sees her", "px along", "Z does nothing", "meets guard", "way on",
        "unseen way out", "has a window of"}) {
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
  expectFindings(r, {{"stagef1p_event.csv:2:17: error: Death: guard 1 ",
                      "(GameData/EnemyData/stagef1p_enemy.txt:1) sees her "
                      "on the arrival tile stagef1p (2, 2) at frame 1"},
                     {"stagef1p_event.csv:3:23: error: Normal: guard 2 ",
                      "sees her on the checkpoint stagef1p (19, 31)"}});
  EXPECT_FALSE(mentions(r, "stagef1p_event.csv:2:17: error: Normal", ""))
      << r.out;
  EXPECT_FALSE(mentions(r, "stagef1p_event.csv:2:17: error: Extra", ""))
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
  expectFindings(r, {{"kyousitu1_event.csv:2:1: error: ", "from 1 px"},
                     {"kyousitu1_event.csv:3:1: error: ", "from 0 px"},
                     {"kyousitu1_event.csv:4:1: error: ", "from 0 px"}});
}

// A block three tiles wide and two deep that answers Z from its front and
// its back corners only leaves a dead spot at the middle of its back; with
// the middle's own event it answers from all round.
TEST(CheckFairness, AThingThatAnswersZOnlyInPartsIsAnError) {
  const std::string around =
      "2,3,0,zfacest,sound(1)\r\n"
      "3,3,0,zfacest,sound(1)\r\n"
      "4,3,0,zfacest,sound(1)\r\n"
      "2,2,0,zfacest,sound(1)\r\n"
      "4,2,0,zfacest,sound(1)\r\n";
  const struct {
    std::string events;
    bool dead;
  } cases[] = {{around, true}, {around + "3,2,0,zfacest,sound(1)\r\n", false}};
  for (const auto& c : cases) {
    ScratchDir dir;
    writeSmallSchool(dir);
    const char* wall = "1,1,1,1,1,1,1";
    const char* floor = "1,2,2,2,2,2,1";
    const char* block = "1,2,1,1,1,2,1";
    dir.write("GameData\\MapData\\kyousitu1.csv",
              rows({wall, floor, block, block, floor, wall}));
    dir.write("GameData\\EventData\\kyousitu1_event.csv",
              std::string(eventHeader) + c.events);
    RunResult r = check(dir.path());
    EXPECT_EQ(reports(r, "kyousitu1_event.csv:2:1: error: ",
                      "Z does nothing facing (3, 2) of this thing from (3, 1)"),
              c.dead)
        << r.out;
    EXPECT_EQ(r.out.find("Z does nothing") != std::string::npos, c.dead)
        << r.out;
  }
}

// Two guards pacing one row toward each other stop each other's steps;
// pacing two rows side by side they never meet.
TEST(CheckFairness, GuardsWhoBlockEachOtherAreAWarning) {
  const struct {
    const char* guards;
    bool meet;
  } cases[] = {{"5,5,R,8,r4/l4\r\n12,5,L,8,l4/r4\r\n", true},
               {"5,5,R,8,r4/l4\r\n12,6,L,8,l4/r4\r\n", false}};
  for (const auto& c : cases) {
    ScratchDir dir;
    writeSmallSchool(dir, c.guards);
    RunResult r = check(dir.path());
    EXPECT_EQ(reports(r, "GameData/EnemyData/stagef1p_enemy.txt:1:1: warning: ",
                      "guard 1 meets guard 2 (GameData/EnemyData/"
                      "stagef1p_enemy.txt:2): his step from map pixel (256, "
                      "160) is blocked at frame 25 (Normal, Death, Extra)"),
              c.meet)
        << c.guards << r.out;
    EXPECT_EQ(r.out.find("meets guard") != std::string::npos, c.meet)
        << c.guards << r.out;
  }
}

// A room seven tiles by three that she enters by its left end, from the
// first floor, with its way on at the right end and these guards in it.
void writeGuardedRoom(ScratchDir& dir, const std::string& guards) {
  writeSmallSchool(dir);
  const char* wall = "1,1,1,1,1,1,1,1,1";
  const char* floor = "1,2,2,2,2,2,2,2,1";
  dir.write("GameData\\MapData\\kyousitu4.csv",
            rows({wall, floor, floor, floor, wall}));
  dir.write("GameData\\EnemyData\\kyousitu4_enemy.txt", guards);
  dir.write("GameData\\EventData\\stagef1p_event.csv",
            std::string(eventHeader) + "15,36,0,zfacest,mapch(1/2/15)\r\n");
  dir.write("GameData\\EventData\\kyousitu4_event.csv",
            std::string(eventHeader) + "6,2,0,onst,mapch(2/2/6)\r\n");
}

// The finding at the door into that room, or (finding nullptr) nothing
// printed of its kind.
void expectWayOutFinding(const RunResult& r, const char* kind,
                         const char* finding, const std::string& guards) {
  if (finding == nullptr) {
    EXPECT_EQ(r.out.find(kind), std::string::npos) << guards << r.out;
  } else {
    EXPECT_TRUE(
        reports(r, std::string("stagef1p_event.csv:2:17: ") + finding, ""))
        << guards << r.out;
  }
}

// A sentry at the far end of a room, its way on at his feet, turns his
// back on her for 10 codes: 80 frames in Normal and Death, enough to walk
// up from beyond his light with time to spare; 40 in Extra, a gap of a few
// frames. Turned for 40 codes he leaves a wide gap in every mode. The
// narrowest window of each stage is printed in every case.
TEST(CheckFairness, AWayOutWhoseGapIsNarrowIsAnError) {
  const struct {
    const char* guards;
    const char* finding;  // nullptr: none
    const char* narrowest;
  } cases[] = {
      {"7,2,L,8,l0/.60/r0/.9\r\n",
       "error: the way out of the arrival tile kyousitu4 (1, 2) has a window "
       "of 8 frames (Extra)",
       "Normal 48, Death 37, Extra 8 frames"},
      {"7,2,L,8,l0/.60/r0/.39\r\n", nullptr,
       "Normal 120+, Death 120+, Extra 120+ frames"},
  };
  for (const auto& c : cases) {
    ScratchDir dir;
    writeGuardedRoom(dir, c.guards);
    RunResult r = check(dir.path());
    EXPECT_NE(r.out.find(std::string("narrowest window on kyousitu4: ") +
                         c.narrowest),
              std::string::npos)
        << r.out;
    expectWayOutFinding(r, "has a window of", c.finding, c.guards);
  }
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
  expectFindings(r, {{"stagef1p_event.csv:2:17: error: no way on ",
                      "arrival tile kyousitu2 (2, 2)"},
                     {"stagef1p_event.csv:3:14: error: no way on ",
                      "arrival tile kyousitu4 (2, 2)"},
                     {"stagef1p_event.csv:4:14: warning: the way on ",
                      "passes tiles that stop straight moves"}});
  EXPECT_FALSE(mentions(r, "stagef1p_event.csv:4:14: error", "")) << r.out;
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
    writeGuardedRoom(dir, c.guards);
    RunResult r = check(dir.path());
    EXPECT_FALSE(mentions(r, "sees her on the arrival tile kyousitu4", ""))
        << r.out;
    expectWayOutFinding(r, "no unseen way out of the arrival tile kyousitu4",
                        c.finding, c.guards);
  }
}

}  // namespace
