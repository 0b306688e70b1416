/*
 * Feeds small CSV texts to readMapFile and checks the stored chips, the map size and the place
 * reported for bad data. read() writes the text to a scratch file and loads it into the fixture's
 * map without clearing it first, so the table tests call clearLayers between rows. Fatal errors
 * are thrown, and fatalOf hands the caught one back with its file, line and column.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fatal_of.h"
#include "headless_fixture.h"
#include "stage_map.h"

namespace {

const char* const mapPath = "GameData\\MapData\\test.csv";

enum Layer { Base, Object, Top };

struct Cell {
  Layer layer;
  int column;
  int row;
  int chip;
};

struct MapCase {
  const char* name;
  std::string bytes;
  int width;
  int height;
  std::vector<Cell> cells;
};

// Top leaves the switch so that the function ends in a return whatever the value of layer.
int chipAt(const StageMap& map, const Cell& cell) {
  int i = cellIndex(cell.column, cell.row);
  switch (cell.layer) {
    case Base:
      return map.baseLayer[i];
    case Object:
      return map.objectLayer[i];
    case Top:
      break;
  }
  return map.topLayer[i];
}

class MapFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ensureHeadlessPlatform(); }
  ScratchDir dir;
  std::unique_ptr<StageMap> map = std::make_unique<StageMap>();

  void read(const std::string& bytes) {
    dir.write(mapPath, bytes);
    readMapFile(*map, mapPath);
  }
};

TEST_F(MapFileTest, ReadsCodesLayersAndSize) {
  // A code's first digit counts twelves and digits go up to d: 1b is 12 + 11 = 23, db is 13 * 12 +
  // 11 = 167. An LF ends a row, and the width is the cell count of the last row ended so.
  // "1,2,3\n4,5" is therefore 3 by 1: 4 is stored by its comma, but 5 has no end and is dropped.
  const MapCase cases[] = {
      {"base-14 codes",
       "1b,0,10\n",
       3,
       1,
       {{Base, 0, 0, 23}, {Base, 1, 0, 0}, {Base, 2, 0, 12}}},
      {"three layers",
       "5/1a/23\n",
       1,
       1,
       {{Base, 0, 0, 5}, {Object, 0, 0, 22}, {Top, 0, 0, 27}}},
      {"missing base code",
       "/1a\n",
       1,
       1,
       {{Base, 0, 0, 0}, {Object, 0, 0, 22}}},
      {"fourth value overwrites the third",
       "1/2/3/4\n",
       1,
       1,
       {{Base, 0, 0, 1}, {Object, 0, 0, 2}, {Top, 0, 0, 4}}},
      {"layer resets at comma",
       "1/2,3\n",
       2,
       1,
       {{Base, 1, 0, 3}, {Object, 1, 0, 0}}},
      {"final comma adds a cell", "1,2,3,\n", 4, 1, {{Base, 2, 0, 3}}},
      {"CR LF line ends",
       "1,2\r\n3,4\r\n",
       2,
       2,
       {{Base, 0, 1, 3}, {Base, 1, 1, 4}}},
      {"last line without LF",
       "1,2,3\n4,5",
       3,
       1,
       {{Base, 0, 1, 4}, {Base, 1, 1, 0}}},
      {"width of the last line",
       "1,2,3,4\n5\n",
       1,
       2,
       {{Base, 3, 0, 4}, {Base, 0, 1, 5}}},
      {"upper case, blanks, trailing junk",
       "D0, 5,12x,+c\n",
       4,
       1,
       {{Base, 0, 0, 156},
        {Base, 1, 0, 5},
        {Base, 2, 0, 14},
        {Base, 3, 0, 12}}},
      {"empty file", "", 1, 0, {}},
      {"last chip of the sheet", "db\n", 1, 1, {{Base, 0, 0, 167}}},
  };
  for (const MapCase& c : cases) {
    SCOPED_TRACE(c.name);
    clearLayers(*map);
    read(c.bytes);
    EXPECT_EQ(map->widthTiles, c.width);
    EXPECT_EQ(map->heightTiles, c.height);
    for (const Cell& cell : c.cells) {
      EXPECT_EQ(chipAt(*map, cell), cell.chip)
          << "layer " << cell.layer << " cell (" << cell.column << ", "
          << cell.row << ")";
    }
  }
}

TEST_F(MapFileTest, LeavesCellsOutsideTheFileAlone) {
  map->baseLayer[cellIndex(5, 5)] = 7;
  read("1\n");
  EXPECT_EQ(map->baseLayer[cellIndex(5, 5)], 7);
}

TEST_F(MapFileTest, AcceptsTheLimits) {
  std::string bytes;
  for (int r = 0; r < 199; ++r) {
    // 199 commas put the 1 in column 199, the last of 200. These rows are 0 to 198; the line added
    // below is row 199 and, having one cell, sets the width to 1.
    bytes += std::string(199, ',') + "1\n";
  }
  bytes += "000000001\r\n";  // nine characters; the CR of CR LF is free
  read(bytes);
  EXPECT_EQ(map->widthTiles, 1);
  EXPECT_EQ(map->heightTiles, 200);
  EXPECT_EQ(map->baseLayer[cellIndex(199, 198)], 1);
  EXPECT_EQ(map->baseLayer[cellIndex(0, 199)], 1);
}

struct FatalCase {
  const char* name;
  std::string bytes;
  int line;
  int column;
};

TEST_F(MapFileTest, RejectsDataBeyondTheFormat) {
  // 200 commas separate 201 cells.
  std::string tooWide(200, ',');
  std::string tooHigh;
  for (int r = 0; r <= 200; ++r) {
    tooHigh += "0\n";
  }
  // The column tells when the check is made. Ten characters fail at the tenth itself, column 12
  // after "1,". A bad code fails at the character that ends it: "dc" is 13 * 12 + 12 = 168,
  // reported at the LF in column 3.
  const FatalCase cases[] = {
      {"token of ten characters", "1,0000000001\n", 1, 12},
      {"negative chip code", "1,-1\n", 1, 5},
      {"chip index 168", "dc\n", 1, 3},
      {"huge code", "999999999\n", 1, 10},
      {"201 columns", tooWide + "\n", 1, 201},
      {"201 rows", tooHigh, 201, 2},
  };
  for (const FatalCase& c : cases) {
    SCOPED_TRACE(c.name);
    clearLayers(*map);
    FatalDataError e = fatalOf([&] { read(c.bytes); });
    EXPECT_NE(e.file.find("test.csv"), std::string::npos);
    EXPECT_EQ(e.line, c.line);
    EXPECT_EQ(e.column, c.column);
  }
}

// A fatal error thrown out of the reader (a test's or the checker's handler)
// still closes the file: the handle after the last one taken is free.
TEST_F(MapFileTest, AFatalErrorLeavesNoFileOpen) {
  dir.write(mapPath, "1\n");
  // Opening and closing a file shows which handle was given out last, so the reader's own should
  // be before + 1.
  int before = FileOpen(mapPath);
  FileClose(before);
  fatalOf([&] { read("1,-1\n"); });
  EXPECT_EQ(FilePath(before + 1), "") << "the map file is still open";
}

TEST_F(MapFileTest, MissingFileIsFatal) {
  FatalDataError e =
      fatalOf([this] { readMapFile(*map, "GameData\\MapData\\none.csv"); });
  // The path is reported with forward slashes, and line and column stay 0 because nothing was
  // read.
  EXPECT_EQ(e.file, "GameData/MapData/none.csv");
  EXPECT_EQ(e.line, 0);
  EXPECT_EQ(e.column, 0);
  EXPECT_EQ(e.what, "cannot open file");
}

}  // namespace
