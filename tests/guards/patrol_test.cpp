/*
 * Drives hand-placed guards through GuardWorld and checks how they walk, stop, animate and get
 * their sprites. Most walking tests run whole frames, in which updateGuard handles the active
 * guards in slot order, so an earlier slot's move is already visible to a later one. The step
 * tests call guardStepBlocked directly on a guard that has not moved, and the sprite test calls
 * fillGuardSprite with an anchor set by hand. The world is 20 by 20 tiles of 32 pixels, with the
 * heroine at (600, 600) unless a test moves her.
 */
#include <gtest/gtest.h>

#include <vector>

#include "guard_test_world.h"
#include "headless_fixture.h"

namespace {

constexpr RouteCode walkUp = RouteCode::WalkUp, walkDown = RouteCode::WalkDown,
                    walkLeft = RouteCode::WalkLeft,
                    walkRight = RouteCode::WalkRight,
                    faceLeft = RouteCode::FaceLeft, stand = RouteCode::Stand;

TEST(Patrol, EachCodeLastsFramesPerTile) {
  struct Case {
    int framesPerTile;
    int pixelsPerFrame;
  } cases[] = {{1, 32}, {2, 16}, {4, 8}, {8, 4}, {16, 2}, {32, 1}};
  for (const Case& c : cases) {
    GuardWorld w;
    GuardRecord& g =
        w.guard(0, 64, 64, Direction::Up, {walkRight, stand}, c.framesPerTile);
    std::vector<int> xs;
    // Three code lengths cover the walk, the stand and the walk again. At 8 frames per tile x is
    // 68 after frame 1, 96 after frames 8 and 16, and 128 after frame 24.
    for (int f = 0; f < 3 * c.framesPerTile; ++f) {
      w.frames(1);
      xs.push_back(g.footX);
    }
    int n = c.framesPerTile;
    EXPECT_EQ(xs[0], 64 + c.pixelsPerFrame) << "fpt " << n;
    EXPECT_EQ(xs[n - 1], 96) << "fpt " << n;
    EXPECT_EQ(xs[2 * n - 1], 96) << "fpt " << n;
    EXPECT_EQ(xs[3 * n - 1], 128) << "fpt " << n << ": the route loops";
    EXPECT_EQ(g.facing, Direction::Right);
  }
}

TEST(Patrol, FaceAndStandCodes) {
  GuardWorld w;
  GuardRecord& turner = w.guard(0, 64, 64, Direction::Up, {faceLeft}, 1);
  GuardRecord& stander = w.guard(1, 192, 64, Direction::Up, {stand}, 8);
  w.frames(1);
  EXPECT_EQ(turner.facing, Direction::Left);
  // 51 frames in all, more than three animation periods of 14, yet the standing guard must still
  // be at step 1: standing holds the step instead of cycling it.
  w.frames(50);
  EXPECT_EQ(turner.footX, 64);
  EXPECT_EQ(stander.facing, Direction::Up);
  EXPECT_EQ(stander.animStep, 1);
  EXPECT_EQ(stander.animCell, 1);
  EXPECT_FALSE(stander.walking);
}

TEST(Patrol, StopsForTheHeroineAndKeepsTheOffset) {
  GuardWorld w;
  // Her box begins 35 pixels right of the guard's: its next box, 4 pixels
  // on, touches her first column.
  w.putPlayer(99, 64);
  GuardRecord& g = w.guard(0, 64, 64, Direction::Right, {walkRight}, 8);
  // Both steps are refused: the next box would cover columns 68 to 99, and hers starts at 99.
  w.frames(2);
  EXPECT_EQ(g.footX, 64);
  EXPECT_FALSE(g.walking);
  w.putPlayer(600, 600);
  // Six steps of 4 pixels make 24; the 8 pixels refused earlier stay lost, although the code still
  // ends after its eighth frame.
  w.frames(6);  // the rest of the first code
  EXPECT_EQ(g.footX, 64 + 24);
  w.frames(8);
  EXPECT_EQ(g.footX, 64 + 24 + 32) << "the lost step is not made up";
}

// Steps are 32 / 8 = 4 pixels, so the position tested is the given one moved by 4. On a 20-tile
// map, 636 + 4 = 640 is the width itself and blocks, while 632 + 4 = 636 is still inside.
TEST(Patrol, BlockedStepCases) {
  struct Case {
    const char* name;
    int x, y;
    Direction facing;
    // A column of -1 leaves the floor open.
    int tileColumn, tileRow, chip;
    bool blocked;
  } cases[] = {
      {"open floor", 64, 64, Direction::Right, -1, 0, 0, false},
      {"map edge left", 0, 64, Direction::Left, -1, 0, 0, true},
      {"map edge top", 64, 0, Direction::Up, -1, 0, 0, true},
      {"next corner at the map's width", 636, 64, Direction::Right, -1, 0, 0,
       true},
      {"box past the edge, corner inside", 632, 64, Direction::Right, -1, 0, 0,
       false},
      {"wall ahead", 72, 64, Direction::Right, 3, 2, wallChip, true},
      {"furniture ahead", 72, 64, Direction::Right, 3, 2, furnitureChip, true},
      {"points keep 7 pixels inside the box", 64, 64, Direction::Right, 3, 2,
       wallChip, false},
      {"wall below", 64, 72, Direction::Down, 2, 3, wallChip, true},
      // The points stand 7 and 24 pixels into the next box, on both axes.
      {"wall from 25 pixels into the next box", 67, 64, Direction::Right, 3, 2,
       wallChip, false},
      {"wall from 24 pixels into the next box", 68, 64, Direction::Right, 3, 2,
       wallChip, true},
      {"wall over its first 7 pixels", 29, 64, Direction::Left, 0, 2, wallChip,
       false},
      {"wall over its first 8 pixels", 28, 64, Direction::Left, 0, 2, wallChip,
       true},
      {"wall from 25 pixels down", 64, 67, Direction::Down, 2, 3, wallChip,
       false},
      {"wall from 24 pixels down", 64, 68, Direction::Down, 2, 3, wallChip,
       true},
      {"wall over its top 7 pixels", 64, 29, Direction::Up, 2, 0, wallChip,
       false},
      {"wall over its top 8 pixels", 64, 28, Direction::Up, 2, 0, wallChip,
       true},
  };
  for (const Case& c : cases) {
    GuardWorld w;
    if (c.tileColumn >= 0) {
      w.setTile(c.tileColumn, c.tileRow, c.chip);
    }
    // The route is walkRight in every case, yet the Left, Up and Down rows expect an answer for
    // their own direction: the test step follows the facing, not the route.
    GuardRecord& g = w.guard(0, c.x, c.y, c.facing, {walkRight}, 8);
    EXPECT_EQ(guardStepBlocked(g, w.player, *w.map, w.roster), c.blocked)
        << c.name;
  }
}

// A guard at (100, 100) walking Right: its next box stands at (104, 100).
// Her box stops it from 30 pixels to its left to 31 to its right, another
// guard's from 29 to 31; the same on the vertical axis.
TEST(Patrol, StepTestBoxesAtTheirBounds) {
  struct Case {
    bool heroine;  // else another guard
    int x, y;
    bool blocked;
  } cases[] = {
      {true, 73, 100, false},  {true, 74, 100, true},
      {true, 135, 100, true},  {true, 136, 100, false},
      {true, 104, 69, false},  {true, 104, 70, true},
      {true, 104, 131, true},  {true, 104, 132, false},
      {false, 74, 100, false}, {false, 75, 100, true},
      {false, 135, 100, true}, {false, 136, 100, false},
      {false, 104, 70, false}, {false, 104, 71, true},
      {false, 104, 131, true}, {false, 104, 132, false},
  };
  for (const Case& c : cases) {
    GuardWorld w;
    GuardRecord& g = w.guard(0, 100, 100, Direction::Right, {walkRight}, 8);
    if (c.heroine) {
      w.putPlayer(c.x, c.y);
    } else {
      // The heroine stays at (600, 600) here, so only the other guard's box can stop the step.
      w.guard(1, c.x, c.y, Direction::Up);
    }
    EXPECT_EQ(guardStepBlocked(g, w.player, *w.map, w.roster), c.blocked)
        << (c.heroine ? "heroine" : "guard") << " at " << c.x << ", " << c.y;
  }
}

TEST(Patrol, GridEdgeIsSolid) {
  GuardWorld w;
  w.map->widthTiles = 200;
  // The next box at 6376 is inside the map, but its right points reach
  // column 200, past the layers.
  GuardRecord& g = w.guard(0, 6372, 64, Direction::Right, {walkRight}, 8);
  EXPECT_TRUE(guardStepBlocked(g, w.player, *w.map, w.roster));
  // From here the next box is at 6372 and its right points at 6396, in column 199, the last one of
  // the grid.
  g.footX = 6368;
  EXPECT_FALSE(guardStepBlocked(g, w.player, *w.map, w.roster));
}

TEST(Patrol, GuardsStopEachOtherInSlotOrder) {
  GuardWorld w;
  GuardRecord& left = w.guard(0, 0, 64, Direction::Right, {walkRight}, 8);
  GuardRecord& right = w.guard(1, 64, 64, Direction::Left, {walkLeft}, 8);
  // They close in by 8 pixels a frame and reach 16 and 48 after four frames. From then on each
  // next box would overlap the other guard, so the remaining 16 frames move neither.
  w.frames(20);
  EXPECT_EQ(left.footX, 16);
  EXPECT_EQ(right.footX, 48);
  EXPECT_FALSE(left.walking);
  EXPECT_FALSE(right.walking);
  // The ticks start at 1 and wrap after 8 frames, blocked or not: 20 frames are two full codes and
  // four frames of a third, which gives 5.
  EXPECT_EQ(left.routeTicks, 20 % 8 + 1) << "route time runs on";
}

// A record of the previous stage keeps its foot box when it is switched
// off; it must not stand in the way of the guards of this one.
TEST(Patrol, AnInactiveRecordNeverBlocks) {
  GuardWorld w;
  GuardRecord& walker = w.guard(0, 0, 64, Direction::Right, {walkRight}, 8);
  GuardRecord& stale = w.guard(1, 36, 64, Direction::Left, {stand}, 8);
  // Must come after the guard call, which switches the record on. Left active, it would stop the
  // walker in its second frame, when the next box at 8 lies 28 pixels from 36.
  stale.active = false;
  w.frames(8);
  EXPECT_EQ(walker.footX, 32);
  EXPECT_TRUE(walker.walking);
}

TEST(Patrol, AnimationCyclesWhileWalking) {
  GuardWorld w;
  GuardRecord& g = w.guard(0, 64, 64, Direction::Down, {walkDown}, 32);
  std::vector<int> cells;
  for (int step = 0; step < 5; ++step) {
    // One Normal animation period. The cells repeat every four periods as 1, 2, 1, 0, so the fifth
    // sample shows 1 again.
    w.frames(14);
    cells.push_back(g.animCell);
  }
  EXPECT_EQ(cells, (std::vector<int>{1, 2, 1, 0, 1}));
}

TEST(Patrol, ModeSettingsAreWrittenEveryUpdate) {
  struct Case {
    GameMode mode;
    int framesPerTile;
    double sight;
    int animPeriod;
  } cases[] = {{GameMode::Normal, 2, 90, 14},
               {GameMode::Death, 8, 120, 7},
               {GameMode::Extra, 4, 96, 3}};
  for (const Case& c : cases) {
    GuardWorld w;
    w.mode = c.mode;
    // Placed at 2 frames per tile in each case: Normal keeps that value, while Death and Extra
    // replace it with 8 and 4.
    GuardRecord& g = w.guard(0, 64, 64, Direction::Down, {walkDown}, 2);
    w.frames(1);
    EXPECT_EQ(g.framesPerTile, c.framesPerTile) << gameModeName(c.mode);
    EXPECT_EQ(g.sightLength, c.sight) << gameModeName(c.mode);
    EXPECT_EQ(g.animPeriod, c.animPeriod) << gameModeName(c.mode);
    // The mode's speed already counts for the step of the same frame: 16 pixels in Normal, 4 in
    // Death, 8 in Extra.
    EXPECT_EQ(g.footY, 64 + 32 / c.framesPerTile) << gameModeName(c.mode);
  }
}

TEST(Patrol, AnchorFollowsFootBoxAndScroll) {
  GuardWorld w;
  w.map->scrollX = -40;
  w.map->scrollY = 30;
  GuardRecord& g = w.guard(0, 64, 64, Direction::Up, {walkUp}, 8);
  w.frames(1);
  EXPECT_EQ(g.anchorX, 64 - 40);
  // Uses the foot box after the step, 64 - 4 = 60; taking the anchor before moving would leave the
  // sprite one step behind.
  EXPECT_EQ(g.anchorY, 60 + 30 - 33);
}

TEST(GuardSprite, FilledNearTheScreenOnly) {
  GuardWorld w;
  GuardRecord& g = w.guard(0, 0, 0, Direction::Right, {stand});
  for (int i = 0; i < 12; ++i) {
    // Distinct image numbers show which slot was picked: facing Right with cell 2 must choose
    // index 8.
    g.images[i] = 200 + i;
  }
  g.animCell = 2;
  g.anchorX = 100;
  g.anchorY = 50;
  fillGuardSprite(g);
  // The sprite begins 4 pixels left of and above the anchor and measures 40 by 68.
  EXPECT_EQ(g.sprite.x1, 96);
  EXPECT_EQ(g.sprite.y1, 46);
  EXPECT_EQ(g.sprite.x2, 136);
  EXPECT_EQ(g.sprite.y2, 114);
  EXPECT_EQ(g.sprite.image, 208);
  EXPECT_TRUE(g.sprite.visible);

  // The margin is the sight length, bounds excluded.
  struct Case {
    // These are anchor positions, not sprite corners. With the reset sight length of 90, x must
    // lie strictly between -90 and 730, and y strictly between -90 and 570.
    int x, y;
    bool filled;
  } cases[] = {{-89, 0, true},  {-90, 0, false}, {729, 0, true},
               {730, 0, false}, {0, -90, false}, {0, 569, true},
               {0, 570, false}};
  for (const Case& c : cases) {
    // Starts from a fresh record so that a visible flag set by the case before cannot pass for
    // this one's result.
    g.sprite = SpriteDrawRecord{};
    g.anchorX = c.x;
    g.anchorY = c.y;
    fillGuardSprite(g);
    EXPECT_EQ(g.sprite.visible, c.filled) << c.x << ", " << c.y;
  }
  // Anchor (0, 0) is well within the margin, so only the inactive flag can hide the sprite here.
  g.active = false;
  g.anchorX = 0;
  g.anchorY = 0;
  fillGuardSprite(g);
  EXPECT_FALSE(g.sprite.visible);
  EXPECT_EQ(g.sprite.x1, -4);
}

}  // namespace
