#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "guard_record.h"
#include "headless_fixture.h"
#include "player_state.h"
#include "run_state.h"
#include "sound_table.h"
#include "stage_map.h"

namespace {

constexpr int wall = 1;       // chip 1: collision value 1
constexpr int furniture = 2;  // chip 2: collision value 2

class PlayerMovementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureHeadlessPlatform();
    map->widthTiles = 20;
    map->heightTiles = 20;
    map->AtariData[wall] = 1;
    map->AtariData[furniture] = 2;
    initPlayer(player, false);
    standAt(64, 64);
  }
  void TearDown() override { hold({}); }

  // Scrolls the map so that her foot box stands at map pixel (x, y).
  void standAt(int x, int y) {
    // Her foot box is fixed at screen pixel (304, 240), so map pixel 64 needs a scrollX of 240.
    // Scroll and foot position must be set together, as they describe the same place.
    map->scrollX = 304 - x;
    map->scrollY = 240 - y;
    player.footX = x;
    player.footY = y;
  }
  int footX() const { return 304 - map->scrollX; }
  int footY() const { return 240 - map->scrollY; }

  void hold(std::initializer_list<Key> keys) {
    for (Key k : {Key::Left, Key::Right, Key::Up, Key::Down, Key::LCtrl}) {
      KeySetDown(k, false);
    }
    for (Key k : keys) {
      KeySetDown(k, true);
    }
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      movePlayer(player, *map, guards, mode, sounds);
    }
  }
  void setTile(int column, int row, int chip) {
    map->baseLayer[cellIndex(column, row)] = chip;
  }
  GuardRecord& guardAt(int slot, int x, int y) {
    GuardRecord& g = guards.guards[slot];
    g.active = true;
    g.footX = x;
    g.footY = y;
    return g;
  }

  std::unique_ptr<StageMap> map = std::make_unique<StageMap>();
  PlayerState player;
  GuardRoster guards;
  GameMode mode = GameMode::Normal;
  SoundTable sounds;
};

TEST_F(PlayerMovementTest, CreepsFlushToAWall) {
  for (int row = 0; row < 20; ++row) {
    setTile(0, row, wall);
  }
  // The wall column covers pixels 0 to 31. A full step of 3 from 34 would end at 31, inside it, so
  // she goes one pixel a frame, 33 and then 32, and stays there.
  standAt(34, 64);
  hold({Key::Left});
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) {
    frames(1);
    seen.push_back(footX());
  }
  EXPECT_EQ(seen, (std::vector<int>{33, 32, 32, 32}));
  EXPECT_EQ(player.facing, Direction::Left);
}

TEST_F(PlayerMovementTest, GuardBoxesReachFartherInTheCombinedStep) {
  // Walking right or down at speed 3 from (64, 64): the probe stands at 67.
  struct Case {
    bool down;
    int guardOffset;  // guard corner minus the probed corner
    int probe;
    int moved;
  } cases[] = {{false, 29, 2, 0}, {false, 30, 0, 0}, {false, 31, 0, 0},
               {false, 32, 0, 3}, {true, 29, 2, 0},  {true, 30, 0, 0},
               {true, 31, 0, 0},  {true, 32, 0, 3}};
  // At offset 29 the probe itself answers 2 for the guard. At 30 and 31 it answers 0, but the
  // combined step still refuses the move. From 32 on she walks the full 3 pixels.
  for (const Case& c : cases) {
    standAt(64, 64);
    if (c.down) {
      guardAt(0, 64, 67 + c.guardOffset);
    } else {
      guardAt(0, 67 + c.guardOffset, 64);
    }
    player.facing = c.down ? Direction::Down : Direction::Right;
    EXPECT_EQ(probeStep(player, *map, guards), c.probe)
        << (c.down ? "down" : "right") << " offset " << c.guardOffset;
    hold({c.down ? Key::Down : Key::Right});
    frames(1);
    // Only one axis can change in each case, so the sum of both shifts is the distance walked.
    EXPECT_EQ(footX() - 64 + footY() - 64, c.moved)
        << (c.down ? "down" : "right") << " offset " << c.guardOffset;
  }
  guards.guards[0].active = false;
  standAt(64, 64);
  hold({Key::Right});
  frames(1);
  EXPECT_EQ(footX(), 67) << "inactive guards are ignored";
}

TEST_F(PlayerMovementTest, DiagonalIntoACornerIsDroppedWhole) {
  // Value 1 stops the combined step; value 2 only the single-axis probes.
  struct Case {
    int chip;
    int x, y;
  } cases[] = {{wall, 64, 64}, {furniture, 67, 67}};
  for (const Case& c : cases) {
    // Tile (3, 3) begins at pixel (96, 96). Her 32 pixel box at (67, 67) reaches 98 on both axes
    // and touches it, while a step of 3 on one axis alone would pass beside it. Only the combined
    // step can therefore stop her here.
    setTile(3, 3, c.chip);
    standAt(64, 64);
    hold({Key::Right, Key::Down});
    frames(1);
    EXPECT_EQ(footX(), c.x) << "chip " << c.chip;
    EXPECT_EQ(footY(), c.y) << "chip " << c.chip;
  }
}

TEST_F(PlayerMovementTest, StraightMoveStopsFlushAtFurniture) {
  setTile(3, 2, furniture);
  // The tile begins at x 96, so her box is flush at 64. A step of 3 from 62 would overshoot to 65;
  // she closes the gap of 2 in single pixels, and the spare frames show that she stays.
  standAt(62, 64);
  hold({Key::Right});
  frames(4);
  EXPECT_EQ(footX(), 64);
}

TEST_F(PlayerMovementTest, MapEdgeAndTheGridsFarEdge) {
  standAt(0, 64);
  player.facing = Direction::Left;
  // The probe looks 3 pixels ahead, at -3, and a place off the map answers 1 like a wall.
  EXPECT_EQ(probeStep(player, *map, guards), 1);
  // Only the box's corner is held to the 20 x 20 map: her box may reach
  // up to 31 pixels past its right and lower edges.
  struct Case {
    Direction facing;
    int x, y;
    int probe;
  } edges[] = {{Direction::Right, 636, 64, 0},
               {Direction::Right, 637, 64, 1},
               {Direction::Down, 64, 636, 0},
               {Direction::Down, 64, 637, 1}};
  // The map is 20 x 32 = 640 pixels wide and high. From 636 the probed corner is at 639, still
  // inside; from 637 it is at 640 and outside.
  for (const Case& c : edges) {
    standAt(c.x, c.y);
    player.facing = c.facing;
    EXPECT_EQ(probeStep(player, *map, guards), c.probe)
        << directionName(c.facing) << " from " << c.x << ", " << c.y;
  }
  // The probe's far corners may reach past the 200 x 200 grid.
  map->widthTiles = 200;
  // The corner probed at 6371 is inside the 6400 pixels of the grid, but the far corner at 6371 +
  // 31 = 6402 is not. That must answer 1 and not read beyond the grid.
  standAt(6368, 64);
  player.facing = Direction::Right;
  EXPECT_EQ(probeStep(player, *map, guards), 1);
  hold({Key::Right});
  frames(1);
  EXPECT_EQ(footX(), 6368);
}

TEST_F(PlayerMovementTest, OppositeKeysCancelButStillWalk) {
  hold({Key::Left, Key::Right, Key::LCtrl});
  frames(10);
  // The steps to the left and right add up to 0, yet the frames count as running: the walk cycle
  // goes on and fatigue grows by one a frame.
  EXPECT_EQ(footX(), 64);
  EXPECT_EQ(player.facing, Direction::Right);
  EXPECT_TRUE(player.moving);
  EXPECT_EQ(player.animation.walkFrame, 2);  // running steps every 4 frames
  EXPECT_EQ(player.fatigue, 10);
  hold({Key::Up, Key::Down});
  frames(1);
  EXPECT_EQ(player.facing, Direction::Up);
}

TEST_F(PlayerMovementTest, RunningIsDecidedAfterTheMove) {
  // Running 300 frames at 5 pixels covers 1500, more than the 640 of the small map.
  map->widthTiles = 200;
  hold({Key::Right, Key::LCtrl});
  std::vector<int> steps;
  int before = footX();
  for (int i = 0; i < 302; ++i) {
    frames(1);
    steps.push_back(footX() - before);
    before = footX();
  }
  // The speed chosen at the end of a frame is used in the next one. The first step is therefore
  // still a walk of 3, and the step after fatigue reaches 300 is still a run of 5.
  EXPECT_EQ(steps[0], 3);
  EXPECT_EQ(steps[1], 5);
  EXPECT_EQ(steps[300], 5) << "300 frames of running";
  EXPECT_EQ(steps[301], 3);
  EXPECT_EQ(player.fatigue, 300);
}

TEST_F(PlayerMovementTest, StandingStillWinsStaminaBack) {
  struct Case {
    GameMode mode;
    std::initializer_list<Key> keys;
    int frames;
    int fatigue;
  } cases[] = {
      {GameMode::Normal, {}, 4, 9},
      {GameMode::Normal, {}, 3, 10},
      {GameMode::Normal, {Key::LCtrl}, 8, 8},   // running needs an arrow
      {GameMode::Normal, {Key::Right}, 8, 10},  // walking neither way
      {GameMode::Extra, {}, 4, 6},
  };
  for (const Case& c : cases) {
    mode = c.mode;
    initPlayer(player, false);
    standAt(64, 64);
    player.fatigue = 10;
    hold(c.keys);
    frames(c.frames);
    EXPECT_EQ(player.fatigue, c.fatigue)
        << gameModeName(c.mode) << " " << c.frames << " frames";
  }
  player.fatigue = 0;
  hold({});
  frames(8);
  EXPECT_EQ(player.fatigue, 0);
}

TEST_F(PlayerMovementTest, ExtraModeRunsFaster) {
  mode = GameMode::Extra;
  hold({Key::Right, Key::LCtrl});
  frames(2);
  EXPECT_EQ(player.runSpeed, 9);
  EXPECT_EQ(player.recoveryDivider, 1);
  EXPECT_EQ(footX(), 64 + 3 + 9);
}

TEST_F(PlayerMovementTest, WalkCycleTurnsWithAFootstepAtEachEnd) {
  hold({Key::Down});
  std::vector<int> cycle;
  for (int step = 0; step < 6; ++step) {
    // Walking changes the pose every 10 frames. The pose swings between 0 and 2 and back, so the
    // two ends come 20 frames apart.
    frames(10);
    cycle.push_back(player.animation.walkFrame);
  }
  EXPECT_EQ(cycle, (std::vector<int>{1, 2, 1, 0, 1, 2}));
  EXPECT_EQ(player.animation.footFlag, true);
}

TEST_F(PlayerMovementTest, FootstepSoundsByStage) {
  sounds[GameSound::Step] = SndLoad(CLICK_OGG);
  sounds[GameSound::Roofstep] = SndLoad(CLICK_OGG);
  ASSERT_NE(sounds[GameSound::Step], -1);
  ASSERT_NE(sounds[GameSound::Roofstep], -1);
  std::vector<int> played;
  SndSetPlayListener([&played](int sound, int mode) {
    EXPECT_EQ(mode, 1);
    played.push_back(sound);
  });
  map->stageNumber = 11;
  hold({Key::Down});
  frames(40);
  EXPECT_EQ(played, (std::vector<int>{sounds[GameSound::Roofstep],
                                      sounds[GameSound::Step]}));
  played.clear();
  map->stageNumber = 8;
  frames(40);
  EXPECT_EQ(played, (std::vector<int>{sounds[GameSound::Step],
                                      sounds[GameSound::Step]}));
  SndSetPlayListener(nullptr);
}

TEST_F(PlayerMovementTest, SpriteByFacingAndPose) {
  for (int i = 0; i < 12; ++i) {
    player.images[i] = 100 + i;
  }
  struct Case {
    Direction facing;
    bool moving;
    int walkFrame;
    int image;
  } cases[] = {{Direction::Down, false, 2, 101},
               {Direction::Left, true, 2, 105},
               {Direction::Right, true, 0, 106},
               {Direction::Up, false, 0, 110}};
  for (const Case& c : cases) {
    player.facing = c.facing;
    player.moving = c.moving;
    player.animation.walkFrame = c.walkFrame;
    EXPECT_EQ(heroineSprite(player).image, c.image) << directionName(c.facing);
  }
  const SpriteDrawRecord sprite = heroineSprite(player);
  EXPECT_EQ(sprite.x1, 300);
  EXPECT_EQ(sprite.y1, 204);
  EXPECT_EQ(sprite.x2, 340);
  EXPECT_EQ(sprite.y2, 272);
  EXPECT_TRUE(sprite.visible);
  initPlayer(player, false);
  EXPECT_EQ(player.images[4], 104) << "images kept without a reload";
  EXPECT_EQ(player.footX, 480);
  EXPECT_EQ(player.footY, 1152);
}

TEST_F(PlayerMovementTest, ContinueStamina) {
  for (GameMode mode : {GameMode::Normal, GameMode::Death, GameMode::Extra}) {
    initPlayer(player, false);
    setContinueStamina(player, mode);
    EXPECT_EQ(player.fatigue, mode == GameMode::Extra ? 0 : 150)
        << gameModeName(mode);
  }
}

}  // namespace
