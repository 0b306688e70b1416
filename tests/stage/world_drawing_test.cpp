/*
 * Draws a hand-built world with drawWorld and checks the recorded draw calls instead of pixels.
 * SetUp gives each kind of picture a handle of its own, so a test can tell from a call's handle
 * what was painted, and a listener collects the calls. The draw helper runs one frame and returns
 * its calls in paint order; drawsOf and positionOf pick from such a list by handle. No stage is
 * loaded, so the tests set stage number, floor, scroll and cells themselves between frames.
 */
#include "world_drawing.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flag_store.h"
#include "guard_record.h"
#include "guard_update.h"
#include "headless_fixture.h"
#include "key_states.h"
#include "markers.h"
#include "player_state.h"
#include "run_state.h"
#include "stage_map.h"
#include "tiny_png.h"

namespace {

class WorldDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureHeadlessPlatform();
    resetKeys();
    dir.write("pixel.png", tinyPng);
    base = image();
    object = image();
    top = image();
    heroine = image();
    guardImage = image();
    // A layer cell holds an index into chipImages, so the tests write 1, 2 or 3 into a layer to
    // get base, object or top.
    map->chipImages[1] = base;
    map->chipImages[2] = object;
    map->chipImages[3] = top;
    hud.skyBackground = image();
    hud.staminaBar = image();
    hud.staminaFrame = image();
    for (int& picture : hud.floorPictures) {
      picture = image();
    }
    hud.lightX = image();
    hud.lightY = image();
    initPlayer(player, false);
    // All the heroine's pictures share one handle, as do the guards' below, so a test finds them
    // whichever picture is chosen for the frame.
    std::fill(std::begin(player.images), std::end(player.images), heroine);
    for (GuardRecord& g : guards.guards) {
      resetGuard(g, false);
      std::fill(std::begin(g.images), std::end(g.images), guardImage);
    }
    map->stageNumber = 8;
    map->floor = 1;
    // The world is drawn at the brightness in force, which the play frame
    // leaves at the run's brightness.
    setDrawBrightness(playBrightness);
    GfxSetDrawListener([this](const DrawCall& call) { calls.push_back(call); });
  }
  // The listener captures this, so it must not outlive the fixture.
  void TearDown() override { GfxSetDrawListener(nullptr); }

  int image() { return GfxLoadImage("pixel.png"); }

  std::vector<DrawCall> draw() {
    calls.clear();
    drawWorld(*map, player, guards, flags, markers, hud, false, playBrightness);
    return calls;
  }
  std::vector<DrawCall> drawsOf(int handle) {
    std::vector<DrawCall> found;
    for (const DrawCall& c : draw()) {
      if (c.image == handle) {
        found.push_back(c);
      }
    }
    return found;
  }
  int positionOf(const std::vector<DrawCall>& list, int handle) {
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i].image == handle) {
        return static_cast<int>(i);
      }
    }
    return -1;
  }

  // A guard standing at screen anchor (x, y), his sprite filled as his
  // update fills it.
  GuardRecord& placeGuard(int slot, int x, int y, Direction facing) {
    // Other slots keep their state. The sprite is placed from the anchor, so it is filled after
    // the anchor is set.
    GuardRecord& g = guards.guards[slot];
    g.active = true;
    g.anchorX = x;
    g.anchorY = y;
    g.facing = facing;
    fillGuardSprite(g);
    return g;
  }

  ScratchDir dir;
  std::unique_ptr<StageMap> map = std::make_unique<StageMap>();
  PlayerState player;
  GuardRoster guards;
  HudImages hud;
  MarkerSets markers;
  FlagStore flags;
  std::vector<DrawCall> calls;
  int base = -1, object = -1, top = -1, heroine = -1, guardImage = -1;
};

TEST_F(WorldDrawingTest, DrawsCellsTouchingTheScreenOnly) {
  map->widthTiles = 1;
  map->heightTiles = 1;
  map->baseLayer[0] = 1;
  // With a single cell at (0, 0) the scroll is its screen position. A 32-pixel cell at -31 still
  // shows one pixel column, at -32 none; 639 is the last column of the screen, 640 is past it.
  struct Case {
    int x, y;
    bool drawn;
  } cases[] = {{-31, 0, true},  {-32, 0, false}, {639, 0, true},
               {640, 0, false}, {0, -31, true},  {0, -32, false},
               {0, 479, true},  {0, 480, false}};
  for (const Case& c : cases) {
    map->scrollX = c.x;
    map->scrollY = c.y;
    std::vector<DrawCall> found = drawsOf(base);
    ASSERT_EQ(found.size(), c.drawn ? 1u : 0u)
        << "cell at " << c.x << ", " << c.y;
    if (c.drawn) {
      EXPECT_EQ(found[0].x1, c.x);
      EXPECT_EQ(found[0].y1, c.y);
      EXPECT_EQ(found[0].x2, c.x + 32);
      EXPECT_EQ(found[0].y2, c.y + 32);
    }
  }
}

TEST_F(WorldDrawingTest, PaintsLayersConesCharactersTopAndHudInOrder) {
  map->widthTiles = 2;
  map->heightTiles = 1;
  map->baseLayer[cellIndex(0, 0)] = 1;
  map->objectLayer[cellIndex(0, 0)] = 2;
  map->topLayer[cellIndex(0, 0)] = 3;
  map->baseLayer[cellIndex(1, 0)] = 1;
  placeGuard(0, 100, 100, Direction::Left);
  dir.write("GameData\\Picture\\hikari.png", tinyPng);
  createMarkers(markers);
  map->stageNumber = 6;  // the note's sparkle
  updateMarkers(markers, *map);
  int sparkle = markers.noteSparkles[0].images[0];
  std::vector<int> order;
  for (const DrawCall& c : draw()) {
    order.push_back(c.image);
  }
  // Base and object are painted cell by cell, so the first cell's object comes before the second
  // cell's base, while the top layer waits until the characters are done. The guard's sprite
  // starts at y 96, above the heroine's 204, so he is painted first.
  std::vector<int> expected = {base,
                               object,
                               base,
                               hud.lightX,
                               guardImage,
                               heroine,
                               top,
                               sparkle,
                               hud.staminaFrame,
                               hud.staminaBar,
                               hud.floorPictures[0]};
  EXPECT_EQ(order, expected);
}

TEST_F(WorldDrawingTest, SortsCharactersByDepthHeroineLastOnTies) {
  int heroineY1 = heroineSprite(player).y1;  // 204
  // The guard's sprite starts 4 pixels above its anchor.
  struct Case {
    int guardY1;
    bool guardOverHeroine;
  } cases[] = {
      {heroineY1 + 1, true}, {heroineY1 - 1, false}, {heroineY1, false}};
  for (const Case& c : cases) {
    // Adding the 4 back puts the sprite's top on guardY1: for 205 the anchor is 209. The larger y1
    // is painted later and so in front; at 204 both are equal and the heroine wins.
    placeGuard(3, 200, c.guardY1 + 4, Direction::Down);
    std::vector<DrawCall> list = draw();
    bool guardLater = positionOf(list, guardImage) > positionOf(list, heroine);
    EXPECT_EQ(guardLater, c.guardOverHeroine) << "guard y1 " << c.guardY1;
  }
}

TEST_F(WorldDrawingTest, ConesAreAddedAlongTheFacing) {
  // Left and Right share lightX, Up and Down share lightY. For Right and Down the corners come in
  // reverse order, so Right runs from x 222 back to 114 and from y 226 back to 73.
  struct Case {
    Direction facing;
    int image;
    int x1, y1, x2, y2;
  } cases[] = {
      {Direction::Left, hud.lightX, 5, 73, 114, 226},
      {Direction::Right, hud.lightX, 222, 226, 114, 73},
      {Direction::Up, hud.lightY, 37, 41, 190, 150},
      {Direction::Down, hud.lightY, 190, 258, 37, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(directionName(c.facing));
    placeGuard(0, 100, 100, c.facing);
    std::vector<DrawCall> found = drawsOf(c.image);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].x1, c.x1);
    EXPECT_EQ(found[0].y1, c.y1);
    EXPECT_EQ(found[0].x2, c.x2);
    EXPECT_EQ(found[0].y2, c.y2);
    EXPECT_EQ(found[0].blendMode, 2);
    EXPECT_EQ(found[0].blendAmount, 250);
  }
  guards.guards[0].active = false;
  EXPECT_TRUE(drawsOf(hud.lightX).empty());
  EXPECT_EQ(drawsOf(heroine)[0].blendMode, 0);
}

TEST_F(WorldDrawingTest, StaminaBarShowsWhatIsLeft) {
  struct Case {
    // The right edges fit 2 + 95 * (300 - fatigue) / 300 cut to whole pixels: 150 gives 49.5, so
    // 49. At 300 the right edge falls left of the fixed left edge 4, yet the draw call is still
    // expected.
    int fatigue;
    int right;
  } cases[] = {{0, 97}, {150, 49}, {300, 2}, {1, 96}};
  for (const Case& c : cases) {
    player.fatigue = c.fatigue;
    std::vector<DrawCall> bar = drawsOf(hud.staminaBar);
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_EQ(bar[0].x2, c.right) << "fatigue " << c.fatigue;
    EXPECT_EQ(bar[0].x1, 4);
    EXPECT_EQ(bar[0].y1, 12);
    EXPECT_EQ(bar[0].y2, 29);
  }
}

TEST_F(WorldDrawingTest, WorldIsDarkHudIsBrightUnlessSpotted) {
  map->widthTiles = 1;
  map->heightTiles = 1;
  map->baseLayer[0] = 1;
  EXPECT_EQ(drawsOf(base)[0].brightR, playBrightness);
  // This is a second frame, so it also shows that the HUD's 255 did not carry over from the first.
  EXPECT_EQ(drawsOf(heroine)[0].brightR, playBrightness);
  EXPECT_EQ(drawsOf(hud.staminaFrame)[0].brightR, 255);
  EXPECT_EQ(drawsOf(hud.floorPictures[0])[0].brightG, 255);
  player.spotted = true;
  EXPECT_EQ(drawsOf(hud.staminaFrame)[0].brightR, playBrightness);
  EXPECT_EQ(drawsOf(hud.floorPictures[0])[0].brightB, playBrightness);
}

TEST_F(WorldDrawingTest, SkyOnlyOnTheRooftop) {
  map->widthTiles = 1;
  map->heightTiles = 1;
  map->baseLayer[0] = 1;
  for (int stage = 0; stage < 16; ++stage) {
    map->stageNumber = stage;
    EXPECT_EQ(drawsOf(base)[0].brightR, playBrightness)
        << "the map under the sky keeps the run's brightness, stage " << stage;
    std::vector<DrawCall> sky = drawsOf(hud.skyBackground);
    bool rooftop = stage == 11 || stage == 12;
    ASSERT_EQ(sky.size(), rooftop ? 1u : 0u) << "stage " << stage;
    if (rooftop) {
      // The sky reaches 10 pixels past the 640 x 480 screen on each side.
      EXPECT_EQ(sky[0].x1, -10);
      EXPECT_EQ(sky[0].y1, -10);
      EXPECT_EQ(sky[0].x2, 650);
      EXPECT_EQ(sky[0].y2, 490);
      EXPECT_EQ(sky[0].brightR, 255);
    }
  }
}

TEST_F(WorldDrawingTest, FloorPictureByFloor) {
  // Floors 0 and 5 lie outside the four pictures and must draw none of them; floor f uses index f
  // - 1.
  for (int floor = 0; floor <= 5; ++floor) {
    map->floor = floor;
    std::vector<DrawCall> list = draw();
    for (int f = 1; f <= 4; ++f) {
      int position = positionOf(list, hud.floorPictures[f - 1]);
      EXPECT_EQ(position >= 0, f == floor) << "floor " << floor;
      if (position >= 0) {
        EXPECT_EQ(list[position].x1, 576);
        EXPECT_EQ(list[position].x2, 640);
        EXPECT_EQ(list[position].y2, 32);
      }
    }
  }
}

}  // namespace
