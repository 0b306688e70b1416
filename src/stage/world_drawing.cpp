#include "world_drawing.h"

#include <algorithm>
#include <cmath>

#include "flag_store.h"
#include "guard_record.h"
#include "markers.h"
#include "media_files.h"
#include "platform.h"
#include "player_state.h"
#include "run_state.h"
#include "sprite_draw_record.h"
#include "stage_map.h"
#include "stage_table.h"

void loadHudImages(HudImages& hud) {
  hud.skyBackground = loadPicture(GamePicture::Sky);
  hud.staminaBar = loadPicture(GamePicture::StaminaBar);
  hud.staminaFrame = loadPicture(GamePicture::StaminaFrame);
  hud.floorPictures[0] = loadPicture(GamePicture::Floor1F);
  hud.floorPictures[1] = loadPicture(GamePicture::Floor2F);
  hud.floorPictures[2] = loadPicture(GamePicture::Floor3F);
  hud.floorPictures[3] = loadPicture(GamePicture::FloorRoof);
}

void loadConeImages(HudImages& hud) {
  hud.lightX = loadPicture(GamePicture::ConeSideways);
  hud.lightY = loadPicture(GamePicture::ConeUpright);
}

namespace {

constexpr int depthListSize = guardCount + 1;

// x and y are the top left corner of a tile. At x = -tileSize the tile ends just left of column 0
// and is rejected; at 1 - tileSize one column of it still shows, so it is kept.
bool onScreen(int x, int y) {
  return x >= -tileSize + 1 && x <= screenWidth - 1 && y >= -tileSize + 1 &&
         y <= screenHeight - 1;
}

void drawChip(int chip, int x, int y, const StageMap& map) {
  // Chip 0 marks an empty cell, so slot 0 of chipImages is not drawn.
  if (chip != 0) {
    GfxDrawStretched(x, y, x + tileSize, y + tileSize, map.chipImages[chip],
                     true);
  }
}

// Rounded toward minus infinity, for scrolls on either side of 0.
int floorDiv(int a, int b) {
  return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

struct CellRange {
  int first;
  int last;  // inclusive; below first when none is on screen
};

// The cells of a row or column of |count| whose screen position, scroll +
// 32 * i, lies in [low, high].
CellRange cellsWithin(int scroll, int count, int low, int high) {
  int first = -floorDiv(scroll - low, tileSize);
  int last = floorDiv(high - scroll, tileSize);
  return {std::max(first, 0), std::min(last, count - 1)};
}

// Walks the map column by column and, in each, row by row, over the cells
// on screen only: a large map costs no more than the screen it shows, and
// the draws come in the same order as a walk over every cell.
template <typename DrawCell>
void walkOnScreenCells(const StageMap& map, DrawCell drawCell) {
  CellRange columns =
      cellsWithin(map.scrollX, map.widthTiles, -tileSize + 1, screenWidth - 1);
  CellRange rows = cellsWithin(map.scrollY, map.heightTiles, -tileSize + 1,
                               screenHeight - 1);
  for (int c = columns.first; c <= columns.last; ++c) {
    int x = map.scrollX + tileSize * c;
    for (int r = rows.first; r <= rows.last; ++r) {
      int y = map.scrollY + tileSize * r;
      if (onScreen(x, y)) {
        drawCell(cellIndex(c, r), x, y);
      }
    }
  }
}

void drawCone(const GuardRecord& guard, const HudImages& hud) {
  double gx = guard.anchorX;
  double gy = guard.anchorY;
  double length = guard.sightLength + 18.5;
  double s = std::pow(2.0, 0.5);
  double cx = gx + 14;
  double cy = gy + 14 + 36;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int image = hud.lightX;
  switch (guard.facing) {
    case Direction::Left:
      x1 = cx - length;
      y1 = cy - length / s;
      x2 = x1 + length;
      y2 = y1 + s * length;
      break;
    case Direction::Right:
      x1 = cx + length;
      y1 = cy + length / s;
      x2 = x1 - length;
      y2 = y1 - s * length;
      break;
    case Direction::Up:
      image = hud.lightY;
      x1 = cx - length / s;
      y1 = cy - length;
      x2 = x1 + s * length;
      y2 = y1 + length;
      break;
    case Direction::Down:
      image = hud.lightY;
      x1 = cx + length / s;
      y1 = cy + length;
      x2 = x1 - s * length;
      y2 = y1 - length;
      break;
  }
  GfxDrawStretched(static_cast<int>(x1), static_cast<int>(y1),
                   static_cast<int>(x2), static_cast<int>(y2), image, true);
}

// A stable insertion sort by y1: the heroine, copied last, stays after the
// guards that share her y1. Eleven records need no allocation.
void drawCharacters(const PlayerState& player, const GuardRoster& guards) {
  SpriteDrawRecord depth[depthListSize];
  for (int i = 0; i < guardCount; ++i) {
    depth[i] = guards.guards[i].sprite;
  }
  depth[guardCount] = heroineSprite(player);
  for (int i = 1; i < depthListSize; ++i) {
    SpriteDrawRecord moving = depth[i];
    int j = i;
    for (; j > 0 && depth[j - 1].y1 > moving.y1; --j) {
      depth[j] = depth[j - 1];
    }
    depth[j] = moving;
  }
  for (const SpriteDrawRecord& record : depth) {
    if (record.visible) {
      GfxDrawStretched(record.x1, record.y1, record.x2, record.y2, record.image,
                       true);
    }
  }
}

void drawHud(const StageMap& map, const PlayerState& player,
             const HudImages& hud) {
  // A frame in which she is seen keeps the world's darkness on the HUD.
  if (!player.spotted) {
    GfxSetBright(255, 255, 255);
  }
  GfxDrawStretched(0, 0, 101, 33, hud.staminaFrame, true);
  double barRight =
      97 - player.fatigue * (95.0 / static_cast<double>(player.staminaMax));
  GfxDrawStretched(4, 12, static_cast<int>(barRight), 29, hud.staminaBar, true);
  if (map.floor >= 1 && map.floor <= 4) {
    GfxDrawStretched(576, 0, 640, 32, hud.floorPictures[map.floor - 1], true);
  } else {
    DbgClear();
    DbgPrintf("F%d", map.floor);
  }
}

}  // namespace

void drawWorld(const StageMap& map, const PlayerState& player,
               const GuardRoster& guards, const FlagStore& flags,
               const MarkerSets& markers, const HudImages& hud, bool pastFinale,
               int brightness) {
  if (isRooftop(map.stageNumber)) {
    GfxSetBright(255, 255, 255);
    GfxDrawStretched(-10, -10, 650, 490, hud.skyBackground, true);
    setDrawBrightness(brightness);
  }
  walkOnScreenCells(map, [&map](int cell, int x, int y) {
    drawChip(map.baseLayer[cell], x, y, map);
    drawChip(map.objectLayer[cell], x, y, map);
  });
  GfxSetBlend(2, 250);
  for (const GuardRecord& guard : guards.guards) {
    if (guard.active) {
      drawCone(guard, hud);
    }
  }
  GfxSetBlend(0, 0);
  drawCharacters(player, guards);
  walkOnScreenCells(map, [&map](int cell, int x, int y) {
    drawChip(map.topLayer[cell], x, y, map);
  });
  drawMarkers(markers, flags);
  // The landing after the cannon shot closes the run: no stamina to spend
  // and no floor to cross, so it reads as an ending, up to the clear's own
  // frame.
  if (!pastFinale && !peekFlag(flags, "gameclear")) {
    drawHud(map, player, hud);
  }
  setDrawBrightness(brightness);
}
