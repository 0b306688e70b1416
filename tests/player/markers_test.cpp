#include "markers.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "flag_store.h"
#include "headless_fixture.h"
#include "stage_map.h"
#include "tiny_png.h"

namespace {

class MarkersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureHeadlessPlatform();
    for (const char* name : {"yajirusi", "hikari", "yajirusi_d"}) {
      dir.write(std::string("GameData\\Picture\\") + name + ".png", tinyPng);
    }
    createMarkers(markers);
    map->scrollX = -100;
    map->scrollY = -50;
    GfxSetDrawListener([this](const DrawCall& c) { calls.push_back(c); });
  }
  void TearDown() override { GfxSetDrawListener(nullptr); }

  std::vector<DrawCall> drawOn(int stage) {
    map->stageNumber = stage;
    updateMarkers(markers, *map);
    calls.clear();
    drawMarkers(markers, flags);
    return calls;
  }

  ScratchDir dir;
  std::unique_ptr<StageMap> map = std::make_unique<StageMap>();
  FlagStore flags;
  MarkerSets markers;
  std::vector<DrawCall> calls;
};

TEST_F(MarkersTest, EachStageShowsItsOwnMarkers) {
  struct Case {
    int stage;
    size_t draws;
  } cases[] = {{9, 4},   {14, 4}, {6, 1},  {7, 1},  {8, 11},
               {13, 11}, {0, 0},  {10, 0}, {11, 0}, {15, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(drawOn(c.stage).size(), c.draws) << "stage " << c.stage;
  }
}

TEST_F(MarkersTest, MarkersStandOnTheirMapPositions) {
  std::vector<DrawCall> guide = drawOn(9);
  ASSERT_EQ(guide.size(), 4u);
  const int rows[] = {448, 480, 928, 960};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(guide[i].x1, -100);
    EXPECT_EQ(guide[i].y1, rows[i] - 50);
    EXPECT_EQ(guide[i].x2, -100 + 22);
    EXPECT_EQ(guide[i].y2, rows[i] - 50 + 31);
    EXPECT_EQ(guide[i].blendMode, 0);
  }
  std::vector<DrawCall> floor = drawOn(13);
  ASSERT_EQ(floor.size(), 11u);
  EXPECT_EQ(floor[10].x1, 352 + 320 - 100);
  EXPECT_EQ(floor[10].y1, 1184 - 50);
  EXPECT_EQ(floor[10].x2 - floor[10].x1, 31);
  std::vector<DrawCall> sparkle = drawOn(6);
  ASSERT_EQ(sparkle.size(), 1u);
  EXPECT_EQ(sparkle[0].x1, 128 - 100);
  EXPECT_EQ(sparkle[0].y1, 320 - 50);
  EXPECT_EQ(sparkle[0].blendMode, 2);
  EXPECT_EQ(sparkle[0].blendAmount, 200);
}

TEST_F(MarkersTest, SparkleGoesOnceTheNoteIsTaken) {
  // The flag store is still empty here: a flag that was never set counts as not taken, and the
  // lookup must not create it.
  EXPECT_EQ(drawOn(6).size(), 1u);
  EXPECT_TRUE(flags.flags.empty()) << "reading noteflg adds nothing";
  flags.flags["noteflg"] = true;
  EXPECT_TRUE(drawOn(6).empty());
  EXPECT_TRUE(drawOn(7).empty());
  flags.flags["noteflg"] = false;
  EXPECT_EQ(drawOn(7).size(), 1u);
}

TEST_F(MarkersTest, AnimationAdvancesPastItsPeriodAndWaitsOffStage) {
  map->stageNumber = 6;
  MarkerRecord& sparkle = markers.noteSparkles[0];
  MarkerRecord& arrow = markers.guideArrows[0];
  std::vector<int> frames;
  for (int i = 0; i < 44; ++i) {
    updateMarkers(markers, *map);
    frames.push_back(sparkle.frame);
  }
  // Every 11th update advances the sparkle: 0 x10, 1 x11, 2 x11, 3 x11, 0.
  EXPECT_EQ(frames[9], 0);
  EXPECT_EQ(frames[10], 1);
  EXPECT_EQ(frames[21], 2);
  EXPECT_EQ(frames[32], 3);
  EXPECT_EQ(frames[43], 0);
  EXPECT_EQ(arrow.frame, 0);
  EXPECT_EQ(arrow.tick, 0) << "off its stage the arrow does not count";

  map->stageNumber = 9;
  for (int i = 0; i < 61; ++i) {
    updateMarkers(markers, *map);
  }
  EXPECT_EQ(arrow.frame, 1);
  EXPECT_FALSE(sparkle.visible);
  EXPECT_EQ(sparkle.frame, 0);
  EXPECT_EQ(sparkle.tick, 0);
  map->stageNumber = 6;
  updateMarkers(markers, *map);
  EXPECT_EQ(sparkle.tick, 1) << "it goes on from where it stood";
  for (int i = 0; i < 5; ++i) {
    updateMarkers(markers, *map);
  }
  map->stageNumber = 9;
  updateMarkers(markers, *map);
  EXPECT_EQ(sparkle.tick, 6) << "a count half done waits too";
}

TEST_F(MarkersTest, PictureFollowsTheAnimationFrame) {
  struct Case {
    int stage;
    const MarkerRecord& first;  // the first marker drawn on that stage
    int updates;                // to reach frame 1
  } cases[] = {{9, markers.guideArrows[0], 61},
               {6, markers.noteSparkles[0], 11},
               {8, markers.floorArrows[0], 61}};
  for (const Case& c : cases) {
    ASSERT_NE(c.first.images[1], c.first.images[0]);
    map->stageNumber = c.stage;
    for (int i = 1; i < c.updates; ++i) {
      updateMarkers(markers, *map);
    }
    std::vector<DrawCall> list = drawOn(c.stage);
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(c.first.frame, 1) << "stage " << c.stage;
    EXPECT_EQ(list[0].image, c.first.images[1]) << "stage " << c.stage;
  }
}

}  // namespace
