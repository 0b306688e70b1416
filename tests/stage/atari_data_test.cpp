/*
 * Checks how the collision table is read from its CSV file into StageMap::AtariData, and that
 * loading the chip sheet reads it just once. The fixture fills the table with 7 first, so that
 * entries the reader leaves alone can be told from a stored 0. Fatal errors arrive as exceptions,
 * which fatalOf turns into a record to inspect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "fatal_of.h"
#include "headless_fixture.h"
#include "stage_map.h"
#include "tiny_png.h"

namespace {

const char* const atariPath = "GameData\\MapData\\AtariData.csv";

class AtariDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureHeadlessPlatform();
    std::fill(std::begin(map->AtariData), std::end(map->AtariData), 7);
  }
  ScratchDir dir;
  std::unique_ptr<StageMap> map = std::make_unique<StageMap>();
};

TEST_F(AtariDataTest, TakesValuesInChipOrderAcrossLines) {
  // A value is stored when a comma or LF ends it. In "0,1,1\n0" the last 0 has no end and is
  // dropped, so entry 3 stays 7. In " 12x,-2,," the empty field between the last two commas counts
  // as 0.
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<int> values;  // then 7 (untouched)
  } cases[] = {
      {"unterminated last value dropped", "0,1,1\n0", {0, 1, 1}},
      {"line ends and commas alike", "0\n1\n2,", {0, 1, 2}},
      {"CR LF", "3,4\r\n5\r\n", {3, 4, 5}},
      {"C-library conversion", " 12x,-2,,", {12, -2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one map, so the values of the row before must be wiped.
    std::fill(std::begin(map->AtariData), std::end(map->AtariData), 7);
    dir.write(atariPath, c.bytes);
    readAtariData(*map);
    for (size_t i = 0; i < c.values.size(); ++i) {
      EXPECT_EQ(map->AtariData[i], c.values[i]) << "entry " << i;
    }
    EXPECT_EQ(map->AtariData[c.values.size()], 7);
  }
}

TEST_F(AtariDataTest, HoldsExactly256Values) {
  std::string full;
  for (int i = 0; i < 256; ++i) {
    full += std::to_string(i % 3) + ",";
  }
  dir.write(atariPath, full);
  readAtariData(*map);
  // 255 % 3 is 0, which differs from the 7 put there before, so the last entry really was stored.
  EXPECT_EQ(map->AtariData[255], 255 % 3);
  dir.write(atariPath, full + "1,");
  EXPECT_THROW(readAtariData(*map), FatalThrown);
}

TEST_F(AtariDataTest, RejectsLongValuesAndMissingFile) {
  dir.write(atariPath, "0,1234567890,");
  FatalDataError tooLong = fatalOf([this] { readAtariData(*map); });
  EXPECT_EQ(tooLong.line, 1);
  // The ten digits fill columns 3 to 12: the reader gives up at the tenth.
  EXPECT_EQ(tooLong.column, 12);
  ScratchDir empty;
  // Files are now looked up in the newer ScratchDir, which has no table.
  FatalDataError missing = fatalOf([this] { readAtariData(*map); });
  EXPECT_EQ(missing.what, "cannot open file");
  EXPECT_EQ(missing.line, 0);
}

TEST_F(AtariDataTest, ChipSheetAndTableAreLoadedOnce) {
  dir.write("GameData\\MapChip\\dhfiu.png", tinyPng);
  dir.write(atariPath, "0,1,2,");
  loadChipSheetOnce(*map);
  EXPECT_FALSE(map->sheetPending);
  EXPECT_NE(map->chipImages[0], -1);
  // The sheet gives 168 chips, 0 to 167; the slot after them keeps -1.
  EXPECT_NE(map->chipImages[167], -1);
  EXPECT_EQ(map->chipImages[168], -1);
  EXPECT_EQ(map->AtariData[2], 2);
  int firstChip = map->chipImages[0];

  dir.write(atariPath, "5,5,5,");
  loadChipSheetOnce(*map);
  EXPECT_EQ(map->AtariData[2], 2);
  EXPECT_EQ(map->chipImages[0], firstChip);
}

}  // namespace

namespace {

// Closing the window is for good, so it is tried in a child process.
TEST(AtariDataDeathTest, ClosingWindowStopsTheReading) {
  ensureHeadlessPlatform();
  ScratchDir dir;
  dir.write(atariPath, "1,1,1,");
  // The child passes its finding out as the exit code: 0 if entry 0 is still 0, 1 if the file's 1
  // got in.
  EXPECT_EXIT(
      {
        SysRequestClose();
        auto map = std::make_unique<StageMap>();
        readAtariData(*map);
        std::exit(map->AtariData[0] == 0 ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
