// What the game takes without a word, and the checker names: bytes that end
// a file early, pictures of another size than the game cuts, values and
// bytes the readers pass over, characters drawn as boxes, events off their
// map; and a refused file, which gives the game's message and no more.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check_fixture.h"
#include "flag_store.h"

namespace {

const std::string fixtures = TOOL_FIXTURES;
struct Planted {
  const char* path;  // as the game names it
  std::string bytes;
  const char* where;  // the finding's start, "file:line:column: kind"
  const char* words;
};

void expectEach(const std::vector<Planted>& cases) {
  for (const Planted& c : cases) {
    ScratchDir dir;
    writeSmallSchool(dir);
    dir.write(c.path, c.bytes);
    RunResult r = check(dir.path());
    EXPECT_TRUE(reports(r, c.where, c.words))
        << c.where << " " << c.words << "\n"
        << r.out << r.err;
  }
}

std::string withByte(std::string bytes, size_t at, char byte) {
  bytes[at] = byte;
  return bytes;
}

// A 0xFF byte ends the file for the game: a byte-order mark that holds one
// empties it, a stray one cuts it. A UTF-8 mark is read as data where no
// header line is passed over first.
TEST(CheckSilentTakes, BytesThatEndAFileEarlyAreNamed) {
  const std::string table =
      "0,1,1,1,1,1,1,1,1,1,1,1\n1,1,1,1,1,1,1,1,1,1,1,1\n";
  const std::string route = "2,2,D,8,d1/u1\r\n";
  expectEach({
      {"GameData\\MapData\\AtariData.csv",
       readFile(fixtures + "/AtariData_utf16_bom.csv"),
       "GameData/MapData/AtariData.csv:1:1: warning: ",
       "UTF-16 little-endian byte-order mark"},
      {"GameData\\MapData\\AtariData.csv", withByte(table, 19, '\xFF'),
       "GameData/MapData/AtariData.csv:1:20: warning: ",
       "byte 0xFF, which the game reads as the end of the file: the 28 bytes "
       "after it are never read"},
      {"GameData\\EnemyData\\kyousitu1_enemy.txt", "\xFF\xFE" + route,
       "GameData/EnemyData/kyousitu1_enemy.txt:1:1: warning: ",
       "UTF-16 little-endian byte-order mark"},
      {"GameData\\EnemyData\\kyousitu1_enemy.txt", "\xFE\xFF" + route,
       "GameData/EnemyData/kyousitu1_enemy.txt:1:1: warning: ",
       "UTF-16 big-endian byte-order mark"},
      {"GameData\\EnemyData\\kyousitu1_enemy.txt", "\xEF\xBB\xBF" + route,
       "GameData/EnemyData/kyousitu1_enemy.txt:1:1: warning: ",
       "UTF-8 byte-order mark: the game reads its bytes as the first guard's "
       "column"},
      {"GameData\\MapData\\kyousitu1.csv", "\xEF\xBB\xBF" + table,
       "GameData/MapData/kyousitu1.csv:1:1: warning: ",
       "UTF-8 byte-order mark: the game reads its bytes as part of the first "
       "cell"},
      {"GameData\\EventData\\kyousitu1_event.csv",
       "column,row\xFFmode\r\n1,1,0,onst,sound(1)\r\n",
       "GameData/EventData/kyousitu1_event.csv:1:11: warning: ", "byte 0xFF"},
      {"GameData\\EventData\\_FlagDeclaration.csv",
       "name\r\nonst,\r\n\xFFzonst,\r\n",
       "GameData/EventData/_FlagDeclaration.csv:3:1: warning: ", "byte 0xFF"},
  });
  // Passed over with the header line, a UTF-8 mark changes nothing there.
  ScratchDir dir;
  writeSmallSchool(dir);
  dir.write("GameData\\EventData\\kyousitu1_event.csv",
            "\xEF\xBB\xBF" + std::string(eventHeader));
  RunResult r = check(dir.path());
  EXPECT_EQ(r.out.find("kyousitu1_event.csv"), std::string::npos) << r.out;
}

// The size each picture needs comes from the cells the game cuts from it.
TEST(CheckSilentTakes, PicturesOfAnotherSizeThanTheGameCuts) {
  const std::string pictures = shippedGameDir() + "/GameData/";
  ScratchDir dir;
  writeSmallSchool(dir);
  dir.write("GameData\\CharChip\\syujinnko_tsumugi.png",
            readFile(pictures + "Picture/yajirusi.png"));
  dir.write("GameData\\Picture\\hikari.png",
            readFile(pictures + "CharChip/keibiin.png"));
  dir.write("GameData\\Picture\\nomal_big.png",
            readFile(pictures + "Picture/1F.png"));
  dir.write("GameData\\CharChip\\keibiin.png",
            readFile(pictures + "CharChip/keibiin.png"));
  RunResult r = check(dir.path());
  EXPECT_EQ(r.status, 1);
  expectFindings(
      r, {{"GameData/CharChip/syujinnko_tsumugi.png:0:0: error: ",
           "picture of 44 x 9 px, but the game cuts 12 cells of 20 x 34 px "
           "from 60 x 136: 12 of them come out empty"},
          {"GameData/Picture/hikari.png:0:0: warning: ",
           "from its top-left 44 x 9 only"},
          {"GameData/Picture/nomal_big.png:0:0: warning: ",
           "picture of 64 x 32 px where the game draws 640 x 480"}});
  EXPECT_FALSE(mentions(r, "GameData/CharChip/keibiin.png", "")) << r.out;
}

// Values, arguments and route bytes the readers pass over, characters the
// window draws as boxes, an event she can never reach.
TEST(CheckSilentTakes, WhatTheGameIgnoresOrCannotShow) {
  std::string table;
  for (int i = 0; i < 169; ++i) {
    table += i % 12 == 11 ? "0\n" : "0,";
  }
  table += "0\n";  // the 170th
  expectEach({
      {"GameData\\MapData\\AtariData.csv", table,
       "GameData/MapData/AtariData.csv:15:1: warning: ",
       "collision table of 170 values for 168 chips: from this one on"},
      {"GameData\\EventData\\kyousitu1_event.csv",
       std::string(eventHeader) + "2,2,0,onst,sound(1),mapch(1/1/2/9)\r\n",
       "GameData/EventData/kyousitu1_event.csv:2:21: warning: ",
       "mapch takes 3 arguments (column / row / map id): the game ignores the "
       "4th"},
      {"GameData\\EventData\\kyousitu1_event.csv",
       std::string(eventHeader) + "2,2,0,onst,noteflg(1/0),text(2/3/4)\r\n",
       "GameData/EventData/kyousitu1_event.csv:2:12: warning: ",
       "a flag command takes one value: the game takes only the last of the "
       "2"},
      {"GameData\\EventData\\kyousitu1_event.csv",
       std::string(eventHeader) + "2,2,0,onst,noteflg(1/0),text(2/3/4)\r\n",
       "GameData/EventData/kyousitu1_event.csv:2:25: warning: ",
       "text takes one argument: the game ignores the 2nd and after"},
      {"GameData\\EnemyData\\kyousitu1_enemy.txt", "2,2,D,8,d1/x/u1\r\n",
       "GameData/EnemyData/kyousitu1_enemy.txt:1:12: warning: ",
       "'x' is not a route step"},
      {"GameData\\EnemyData\\kyousitu1_enemy.txt", "2,2,D,8,.1/u0d1\r\n",
       "GameData/EnemyData/kyousitu1_enemy.txt:1:14: warning: ",
       "'d' is not a route step"},
      {"GameData\\EnemyData\\kyousitu1_enemy.txt", "2,2,D,8,.1/d1U1\r\n",
       "GameData/EnemyData/kyousitu1_enemy.txt:1:14: warning: ",
       "'U' ends the count of this route step"},
      {"GameData\\TextData\\noteget.txt",
       "aahello\r\naa\x82\xa0 ok \x81\x20 box\r\n",
       "GameData/TextData/noteget.txt:2:9: error: ",
       "0x81 0x20 is no Shift-JIS character: the text window draws a box"},
      {"GameData\\EventData\\stagef1p_event.csv",
       readFile(fixtures + "/event_row_999999999.csv"),
       "GameData/EventData/stagef1p_event.csv:3:1: error: ",
       "event tile (9, 999999999) lies outside its map of 30 x 40 tiles: she "
       "can never stand on it or face it, so the event never fires"},
  });
  // Her reach ends a tile past the map's edge, for zfacest alone.
  ScratchDir dir;
  writeSmallSchool(dir);
  dir.write("GameData\\EventData\\kyousitu1_event.csv",
            std::string(eventHeader) + "5,2,0,zfacest,sound(1)\r\n" +
                "5,2,0,onst,sound(1)\r\n" + "2,2,0,onst,sound(1)\r\n");
  RunResult r = check(dir.path());
  EXPECT_FALSE(
      mentions(r, "GameData/EventData/kyousitu1_event.csv:2:", "lies outside"))
      << r.out;
  EXPECT_TRUE(reports(r, "GameData/EventData/kyousitu1_event.csv:3:1: error: ",
                      "event tile (5, 2) lies outside"))
      << r.out;
  EXPECT_FALSE(mentions(r, "GameData/EventData/kyousitu1_event.csv:4:", ""))
      << r.out;
}

// The Z face of an event far off its map is not searched (its tile times 32
// does not fit an int): the finding says why it never fires, and no rule
// gives another reason.
TEST(CheckSilentTakes, AnEventFarOffItsMapIsNotSearched) {
  ScratchDir dir;
  writeSmallSchool(dir);
  dir.write("GameData\\EventData\\stagef1p_event.csv",
            readFile(fixtures + "/event_row_999999999.csv"));
  RunResult r = check(dir.path());
  const std::string line3 = "GameData/EventData/stagef1p_event.csv:3:";
  EXPECT_TRUE(reports(r, line3, "lies outside its map of 30 x 40")) << r.out;
  EXPECT_FALSE(mentions(r, line3, "px along its face")) << r.out;
  EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << r.err;
}

// A file the game refuses gives the game's message and nothing that only
// follows from it: no check of the events read before the bad line, no
// fairness rule that misses the stage's doors.
TEST(CheckSilentTakes, ARefusedFileGivesTheGamesMessageAlone) {
  ScratchDir dir;
  writeSmallSchool(dir);
  // A checkpoint whose only way on is the door to the refused stage.
  dir.write("GameData\\EventData\\stagef1p_event.csv",
            std::string(eventHeader) + "15,36,0,zfacest,mapch(2/2/6)\r\n" +
                "15,30,0,onst&!noteflg,noteflg(1)\r\n");
  dir.write("GameData\\EventData\\kyousitu2_event.csv",
            std::string(eventHeader) + "1,1,0,nosuchflag,fadein(0)\r\n" +
                "2,0,0,zfacest,mapch(15/36/2)\r\n" + "x,1,0,onst,sound(1)\r\n");
  RunResult r = check(dir.path());
  EXPECT_EQ(r.status, 1);
  // The small school's own warnings (missing pictures, a short collision
  // table) aside.
  std::vector<std::string> findings;
  for (const std::string& line : outputLines(r)) {
    bool finding = line.find(": error: ") != std::string::npos ||
                   line.find(": warning: ") != std::string::npos;
    if (finding && (line.find("EventData/") != std::string::npos ||
                    line.find("way on") != std::string::npos ||
                    line.find("way out") != std::string::npos)) {
      findings.push_back(line);
    }
  }
  ASSERT_EQ(findings.size(), 1u) << r.out;
  EXPECT_EQ(findings[0].rfind(
                "GameData/EventData/kyousitu2_event.csv:4:1: error: ", 0),
            0u)
      << r.out;
  EXPECT_NE(r.out.find("played for fairness once every file reads"),
            std::string::npos)
      << r.out;
}

// More flags than a frame can test: the game's reader refuses them, and the
// checker shows its message.
TEST(CheckSilentTakes, TooManyFlagsAreTheGamesError) {
  ScratchDir dir;
  writeSmallSchool(dir);
  std::string flags = "name,meaning\r\nonst,\r\nzonst,\r\nzfacest,\r\n";
  for (int i = 0; i < flagDeclarationLimit; ++i) {
    flags.append("f").append(std::to_string(i)).append(",\r\n");
  }
  dir.write("GameData\\EventData\\_FlagDeclaration.csv", flags);
  RunResult r = check(dir.path());
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(reports(r,
                      "GameData/EventData/_FlagDeclaration.csv:" +
                          std::to_string(flagDeclarationLimit + 2) +
                          ":1: error: ",
                      std::to_string(flagDeclarationLimit + 3) +
                          " flags are declared, more than the " +
                          std::to_string(flagDeclarationLimit)))
      << r.out.substr(0, 2000);
}

}  // namespace
