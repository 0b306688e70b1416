#include <gtest/gtest.h>

#include "guard_test_world.h"
#include "headless_fixture.h"

namespace {

// A guard facing Right at (100, 100) has its eye at (116, 115).
TEST(Sight, ConeWallsAndFurniture) {
  struct Case {
    const char* name;
    int px, py;
    int wallColumn;  // -1: none; else every row of that column
    int chip;
    bool seen;
  } cases[] = {
      {"ahead on open floor", 160, 100, -1, 0, true},
      {"straight below, outside the cone", 100, 160, -1, 0, false},
      {"behind", 40, 100, -1, 0, false},
      {"wall between", 160, 100, 4, wallChip, false},
      {"furniture between", 160, 100, 4, furnitureChip, true},
      {"wall behind her", 160, 100, 7, wallChip, true},
  };
  for (const Case& c : cases) {
    GuardWorld w;
    if (c.wallColumn >= 0) {
      for (int row = 0; row < 20; ++row) {
        w.setTile(c.wallColumn, row, c.chip);
      }
    }
    GuardRecord& g = w.guard(0, 100, 100, Direction::Right);
    w.putPlayer(c.px, c.py);
    EXPECT_EQ(canSee(g, w.player, *w.map), c.seen) << c.name;
  }
}

TEST(Sight, LengthByMode) {
  // Facing Down from (100, 100) the eye is (115, 116); her corner
  // (115, 207) lies 91 pixels straight ahead, (115, 206) 90.
  struct Case {
    GameMode mode;
    int py;
    bool seen;
  } cases[] = {{GameMode::Normal, 207, false},
               {GameMode::Normal, 206, true},
               {GameMode::Death, 207, true},
               {GameMode::Extra, 207, true},
               {GameMode::Extra, 213, false}};
  for (const Case& c : cases) {
    GuardWorld w;
    w.mode = c.mode;
    w.guard(0, 100, 100, Direction::Down, {RouteCode::Stand});
    w.putPlayer(115, c.py);
    w.frames(1);
    EXPECT_EQ(w.player.spotted, c.seen)
        << gameModeName(c.mode) << " corner at y " << c.py;
  }
}

TEST(Sight, FarCornersOfHerBoxReach31Pixels) {
  // Facing Up from (100, 200) the eye is (115, 214); her lower corners lie
  // 31 pixels below her box's corner.
  struct Case {
    int py;
    bool seen;
  } cases[] = {{93, true}, {92, false}};
  for (const Case& c : cases) {
    GuardWorld w;
    GuardRecord& g = w.guard(0, 100, 200, Direction::Up);
    w.putPlayer(115, c.py);
    EXPECT_EQ(canSee(g, w.player, *w.map), c.seen) << "box at y " << c.py;
  }
}

TEST(Sight, ProbeSquaresDecideAGrazingRay) {
  // Only her corner (px + 31, py + 31) is in view, and its ray passes just
  // left of the wall tile (6, 2): the probes, 4.5 pixels across, 5.5 apart
  // from 2.75 before the eye, and the last one reaching past the corner,
  // decide whether the wall hides her.
  struct Case {
    int px, py;
    bool seen;
  } cases[] = {{157, 42, false}, {158, 47, true}};
  for (const Case& c : cases) {
    GuardWorld w;
    w.setTile(6, 2, wallChip);
    GuardRecord& g = w.guard(0, 100, 100, Direction::Right);
    w.putPlayer(c.px, c.py);
    EXPECT_EQ(canSee(g, w.player, *w.map), c.seen) << c.px << ", " << c.py;
    w.setTile(6, 2, 0);
    EXPECT_TRUE(canSee(g, w.player, *w.map)) << "in view on open floor";
  }
}

TEST(Sight, CornersAtTheEye) {
  // The guard stands on a wall tile facing Right, eye at (16, 15): only a
  // corner within the near limit is seen without a probe.
  struct Case {
    const char* name;
    int px, py;
    bool seen;
  } cases[] = {
      {"corner 2 pixels ahead", 18, 15, true},
      {"corner sqrt 5 away", 18, 16, true},
      {"corner sqrt 8 away", 18, 17, false},
      {"corner 3 pixels ahead", 19, 15, false},
      {"corner on the eye itself", 16, 15, false},
  };
  for (const Case& c : cases) {
    GuardWorld w;
    w.setTile(0, 0, wallChip);
    GuardRecord& g = w.guard(0, 0, 0, Direction::Right);
    w.putPlayer(c.px, c.py);
    EXPECT_EQ(canSee(g, w.player, *w.map), c.seen) << c.name;
  }
  GuardWorld open;
  GuardRecord& g = open.guard(0, 0, 0, Direction::Right);
  open.putPlayer(16, 15);
  EXPECT_TRUE(canSee(g, open.player, *open.map))
      << "another corner of the same box is seen on open floor";
}

TEST(Sight, ProbesOutsideTheMapAreNotTested) {
  for (int width : {20, 5}) {
    GuardWorld w;
    w.map->widthTiles = width;
    for (int row = 0; row < 20; ++row) {
      w.setTile(5, row, wallChip);  // the column she stands in
    }
    GuardRecord& g = w.guard(0, 100, 100, Direction::Right);
    w.putPlayer(160, 100);
    EXPECT_EQ(canSee(g, w.player, *w.map), width == 5) << "width " << width;
  }
}

TEST(Sight, OtherGuardsNeverHideHer) {
  GuardWorld w;
  w.guard(0, 100, 100, Direction::Right);
  w.guard(1, 130, 100, Direction::Up);
  w.putPlayer(160, 100);
  w.frames(1);
  EXPECT_TRUE(w.player.spotted);
}

}  // namespace
