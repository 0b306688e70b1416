/*
 * Checks which layers of a cell block a move, a step or sight. The base and object layers hold
 * chip numbers that are looked up in AtariData; the top layer plays no part, and tiles off the
 * grid block all three.
 */
#include <gtest/gtest.h>

#include <memory>

#include "stage_map.h"

namespace {

struct CellCase {
  const char* name;
  int atariOfEmpty;  // AtariData entry 0
  int base;
  int object;
  int top;
  bool move;
  bool step;
  bool sight;
};

// Chip 1 has collision value 1 (wall), chip 2 value 2 (furniture).
TEST(CellTests, ReadTheCollisionTableByLayer) {
  // The row with entry 0 at 2 also shows that object chip 0 is skipped: step stays false there,
  // while an object of value 2 blocks a step.
  const CellCase cases[] = {
      {"free floor", 0, 0, 0, 0, false, false, false},
      {"empty base counts entry 0", 1, 0, 0, 0, true, true, true},
      {"empty base with value 2", 2, 0, 0, 0, true, false, false},
      {"wall", 0, 1, 0, 0, true, true, true},
      {"base value 2", 0, 2, 0, 0, true, false, false},
      {"object value 2", 0, 0, 2, 0, true, true, false},
      {"object wall", 0, 0, 1, 0, true, true, false},
      {"object chip 0 never counts", 0, 0, 0, 0, false, false, false},
      {"top layer never blocks", 0, 0, 0, 1, false, false, false},
  };
  auto map = std::make_unique<StageMap>();
  map->AtariData[1] = 1;
  map->AtariData[2] = 2;
  for (const CellCase& c : cases) {
    SCOPED_TRACE(c.name);
    map->AtariData[0] = c.atariOfEmpty;
    int i = cellIndex(3, 4);
    map->baseLayer[i] = c.base;
    map->objectLayer[i] = c.object;
    map->topLayer[i] = c.top;
    EXPECT_EQ(blocksMove(*map, 3, 4), c.move);
    EXPECT_EQ(blocksStep(*map, 3, 4), c.step);
    EXPECT_EQ(blocksSight(*map, 3, 4), c.sight);
  }
}

TEST(CellTests, TilesOutsideTheGridAreSolid) {
  auto map = std::make_unique<StageMap>();
  const int tiles[][2] = {{-1, 0}, {0, -1}, {200, 0}, {0, 200}, {-5, 300}};
  for (const auto& t : tiles) {
    SCOPED_TRACE(testing::Message() << "tile (" << t[0] << ", " << t[1] << ")");
    EXPECT_TRUE(blocksMove(*map, t[0], t[1]));
    EXPECT_TRUE(blocksStep(*map, t[0], t[1]));
    EXPECT_TRUE(blocksSight(*map, t[0], t[1]));
  }
  // The grid runs from 0 to 199 both ways, so the last tile is still looked up, and an empty map
  // leaves it free.
  EXPECT_FALSE(blocksMove(*map, 199, 199));
}

}  // namespace
