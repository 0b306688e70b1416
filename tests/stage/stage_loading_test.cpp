/*
 * Checks what loadStage leaves behind: scroll, map layers, floor, guards, an empty event table and
 * placed markers. The tests work on tiny stage files in a scratch folder and pass in an entry tile
 * and a stage number. Several load two stages in a row into the same objects, because leftovers of
 * the earlier stage are what they look for.
 */
#include "stage_loading.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "event_table.h"
#include "flag_store.h"
#include "guard_record.h"
#include "headless_fixture.h"
#include "markers.h"
#include "player_state.h"
#include "small_school.h"
#include "stage_map.h"
#include "stage_table.h"

namespace {

class StageLoadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureHeadlessPlatform();
    // Every stage a 3 x 2 map and, where it has one, one guard.
    writeTinyStages(dir);
    createMarkers(markers);
  }
  ScratchDir dir;
  std::unique_ptr<StageMap> map = std::make_unique<StageMap>();
  GuardRoster guards;
  EventTable events;
  FlagStore flags;
  PlayerState player;
  MarkerSets markers;
};

TEST_F(StageLoadingTest, ScrollFromTheEntryTile) {
  // The entry tile lands at screen (304, 240): the scroll is 304 - 32 * column and 240 - 32 * row,
  // so (15, 36) gives 304 - 480 = -176 and 240 - 1152 = -912.
  struct Case {
    int column, row, scrollX, scrollY;
  } cases[] = {{15, 36, -176, -912}, {0, 0, 304, 240}, {2, 1, 240, 208}};
  for (const Case& c : cases) {
    EXPECT_EQ(loadStage(*map, c.column, c.row, 9, guards, events, markers), 0);
    EXPECT_EQ(map->scrollX, c.scrollX) << c.column << ", " << c.row;
    EXPECT_EQ(map->scrollY, c.scrollY) << c.column << ", " << c.row;
  }
}

TEST_F(StageLoadingTest, FillsMapFloorAndGuardsOfTheRow) {
  // Stage 7 names the staff room's map file: the second write wins.
  writeTinyStage(dir, 7, "9,9,9\n", "5,0,R,4,r1\n");
  writeTinyStage(dir, 6, "1,2,3,4\n", "1,1,U,8,u1\n0,1,D,8,d1\n");
  writeTinyStage(dir, 8, "1,1,1,1,1\n1,1,1,1,1\n1,1,1,1,1\n", "");
  // The larger map goes in first, 5 x 3 and full of ones. Cells (0, 1) and (4, 0) lie outside the
  // 4 x 1 map loaded next, so they would stay 1 if the layer were not cleared.
  loadStage(*map, 3, 4, 8, guards, events, markers);
  EXPECT_EQ(map->widthTiles, 5);
  EXPECT_EQ(map->floor, 1);

  loadStage(*map, 3, 4, 6, guards, events, markers);
  EXPECT_EQ(map->stageNumber, 6);
  EXPECT_EQ(map->floor, 2);
  EXPECT_EQ(map->widthTiles, 4);
  EXPECT_EQ(map->heightTiles, 1);
  EXPECT_EQ(map->baseLayer[cellIndex(0, 1)], 0) << "old map cleared";
  EXPECT_EQ(map->baseLayer[cellIndex(4, 0)], 0) << "old map cleared";
  EXPECT_TRUE(guards.guards[1].active);
  EXPECT_FALSE(guards.guards[2].active);
  // The anchors use the scroll of the new entry tile.
  EXPECT_EQ(guards.guards[0].anchorX, 32 + map->scrollX);
  EXPECT_EQ(guards.guards[0].anchorY, 32 + map->scrollY - 33);

  // Stage 7 shares the staff room's map but has guards of its own.
  loadStage(*map, 3, 4, 7, guards, events, markers);
  EXPECT_EQ(map->widthTiles, 4);
  EXPECT_EQ(map->baseLayer[cellIndex(3, 0)], 4);
  EXPECT_TRUE(guards.guards[0].active);
  // Column 5 times 32; unlike the anchors, the foot position leaves out the scroll.
  EXPECT_EQ(guards.guards[0].footX, 160);
  EXPECT_FALSE(guards.guards[1].active);
}

TEST_F(StageLoadingTest, StagesWithoutGuardFileLeaveEveryGuardInactive) {
  loadStage(*map, 0, 0, 9, guards, events, markers);
  ASSERT_TRUE(guards.guards[0].active);
  for (int stage : {1, 4}) {
    loadStage(*map, 0, 0, stage, guards, events, markers);
    for (const GuardRecord& g : guards.guards) {
      EXPECT_FALSE(g.active) << "stage " << stage << " slot " << g.slot;
    }
  }
  EXPECT_EQ(map->floor, 3);
}

TEST_F(StageLoadingTest, EmptiesTheEventTable) {
  events.events.resize(3);
  loadStage(*map, 0, 0, 9, guards, events, markers);
  EXPECT_TRUE(events.events.empty());
}

TEST_F(StageLoadingTest, MarkersOfTheNewStageStandBeforeTheFirstFrame) {
  loadStage(*map, 4, 10, 6, guards, events, markers);
  EXPECT_TRUE(markers.noteSparkles[0].visible);
  EXPECT_FALSE(markers.noteSparkles[1].visible);
  // Entry tile (4, 10) scrolls the map to (176, -80), so the sparkle at map pixel (128, 320) shows
  // at (304, 240).
  EXPECT_EQ(markers.noteSparkles[0].screenX, map->scrollX + 128);
  EXPECT_EQ(markers.noteSparkles[0].screenY, map->scrollY + 320);
  EXPECT_FALSE(markers.floorArrows[0].visible);
  loadStage(*map, 4, 10, 8, guards, events, markers);
  EXPECT_FALSE(markers.noteSparkles[0].visible);
  EXPECT_TRUE(markers.floorArrows[10].visible);
  EXPECT_FALSE(markers.floorArrows[11].visible);
}

TEST_F(StageLoadingTest, MissingStageFilesAreFatal) {
  ScratchDir empty;
  // With this file present, the throws below come from the stage's own files: first nothing of
  // stage 9 exists, then its map does and only the guard file is removed.
  empty.write("GameData\\MapData\\AtariData.csv", "0,");
  EXPECT_THROW(loadStage(*map, 0, 0, 9, guards, events, markers), FatalThrown);
  writeTinyStage(empty, 9, "1\n", "");
  std::remove("GameData/EnemyData/stagef2p_enemy.txt");
  EXPECT_THROW(loadStage(*map, 0, 0, 9, guards, events, markers), FatalThrown);
}

}  // namespace
