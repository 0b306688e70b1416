/*
 * Paints each stage whose map was read onto the game's screen and saves it as one PNG. A stage can
 * be larger than the screen, so renderStage goes over it in screen-sized chunks: the draw
 * functions paint tiles and then marks, shifted by the chunk's origin, and copyChunk reads the
 * pixels back into a Canvas as large as the map. The chunks share one screen, so each must be
 * copied before the next one clears it.
 */
#include "stage_render.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "data_check.h"
#include "media_files.h"
#include "platform.h"

namespace {

// Indexed by drawEvents: mode 0, mode 1, then every other mode.
constexpr Colour eventColours[] = {0x40ff60, 0xff4040, 0x909090};
constexpr Colour entryColour = 0x40c0ff;
constexpr Colour routeColour = 0xffe040;
constexpr Colour sightColour = 0xffa020;

struct Canvas {
  int width;
  int height;
  std::vector<std::uint32_t> pixels;
};

// Everything is drawn in map pixels shifted by the chunk's origin.
struct Chunk {
  int originX;
  int originY;
};

void drawLayers(const StageMap& map, const Chunk& chunk) {
  const int* layers[] = {map.baseLayer, map.objectLayer, map.topLayer};
  for (const int* layer : layers) {
    for (int c = 0; c < map.widthTiles; ++c) {
      for (int r = 0; r < map.heightTiles; ++r) {
        int chip = layer[cellIndex(c, r)];
        int x = c * tileSize - chunk.originX;
        int y = r * tileSize - chunk.originY;
        // Chip 0 is an empty cell. A tile starting up to tileSize - 1 pixels left of or above the
        // screen still shows in part, so a tile cut by a chunk border is drawn in both chunks and
        // joins up in the canvas.
        if (chip != 0 && x > -tileSize && x < screenWidth && y > -tileSize &&
            y < screenHeight) {
          GfxDrawStretched(x, y, x + tileSize, y + tileSize,
                           map.chipImages[chip], true);
        }
      }
    }
  }
}

// Two outlines, one a pixel inside the other, give a border two pixels thick.
void frameTile(int column, int row, const Chunk& chunk, Colour colour,
               int inset) {
  int x = column * tileSize - chunk.originX + inset;
  int y = row * tileSize - chunk.originY + inset;
  int size = tileSize - 2 * inset;
  GfxFillRect(x, y, x + size, y + size, colour, false);
  GfxFillRect(x + 1, y + 1, x + size - 1, y + size - 1, colour, false);
}

void drawEvents(const CheckedStage& stage, const Chunk& chunk) {
  for (const EventRecord& e : stage.events.events) {
    int kind = e.mode == 0 ? 0 : e.mode == 1 ? 1 : 2;
    frameTile(e.column, e.row, chunk, eventColours[kind], 2);
  }
}

// The entry tiles are not stored with the stage they lead to, so the map changes of every stage
// are searched for those that end here. Their first two arguments are the arrival column and row.
void drawEntries(const DataCheck& check, int stageNumber, const Chunk& chunk) {
  for (const CheckedStage& from : check.stages) {
    for (const EventRecord& e : from.events.events) {
      forEachCommand(e, [&](CommandKind kind, const std::vector<int>& args) {
        if (kind == CommandKind::Mapch && args.size() >= 3 &&
            stageOfMapId(args[2]) == stageNumber) {
          int x = args[0] * tileSize - chunk.originX + 10;
          int y = args[1] * tileSize - chunk.originY + 10;
          GfxFillRect(x, y, x + 12, y + 12, entryColour, true);
        }
      });
    }
  }
}

// The sprite is drawn last so that the route's dots do not cover it.
void drawGuard(const GuardRecord& g, const int* sheet, const Chunk& chunk) {
  int x = g.footX - chunk.originX;
  int y = g.footY - chunk.originY;
  // The route, tile by tile, from the start.
  int px = x + 16;
  int py = y + 16;
  for (RouteCode code : g.route) {
    // A code that does not walk gives a zero offset: it draws no dots and leaves the position as
    // it was.
    Offset step = walksATile(code)
                      ? stepToward(facingOfCode(code, g.facing), tileSize)
                      : Offset{};
    int dx = step.x;
    int dy = step.y;
    for (int i = 0; i < tileSize && (dx || dy); i += 2) {
      // Multiplying before dividing matters in whole numbers: with dx equal to tileSize, i = 10
      // gives 10 pixels, while dx / tileSize * i would lose any step shorter than a tile.
      int sx = px + dx * i / tileSize;
      int sy = py + dy * i / tileSize;
      GfxFillRect(sx - 1, sy - 1, sx + 2, sy + 2, routeColour, true);
    }
    px += dx;
    py += dy;
  }
  // A full circle of 180 dots, whichever way the guard faces; it shows the distance only, not the
  // cone or what walls hide.
  for (int a = 0; a < 360; a += 2) {
    double t = a * M_PI / 180.0;
    int sx = x + 16 + static_cast<int>(g.sightLength * std::cos(t));
    int sy = y + 16 + static_cast<int>(g.sightLength * std::sin(t));
    GfxFillRect(sx, sy, sx + 2, sy + 2, sightColour, true);
  }
  // The sheet has three cells to a row and a row per facing; + 1 picks the middle one.
  GfxDrawStretched(x - 4, y - 37, x + 36, y + 31,
                   sheet[sheetRowOf(g.facing) * 3 + 1], true);
}

// Digits of three by five cells, row by row from the top, high bit first.
constexpr int digitGlyphs[10] = {0x7b6f, 0x2c97, 0x73e7, 0x73cf, 0x5bc9,
                                 0x79cf, 0x79ef, 0x7249, 0x7bef, 0x7bcf};

// Only the last decimal digit is drawn, so 12 shows as 2. The black box reaches one pixel past the
// glyph to keep it readable on any chip.
void drawDigit(int x, int y, int digit, Colour colour) {
  constexpr int cell = 2;
  GfxFillRect(x - 1, y - 1, x + 3 * cell + 1, y + 5 * cell + 1, 0x000000, true);
  for (int bit = 0; bit < 15; ++bit) {
    // Bit 7, for example, is column 1 of row 2, drawn at x + 2, y + 4.
    if ((digitGlyphs[digit % 10] >> (14 - bit)) & 1) {
      int cx = x + (bit % 3) * cell;
      int cy = y + (bit / 3) * cell;
      GfxFillRect(cx, cy, cx + cell, cy + cell, colour, true);
    }
  }
}

// The test stages show what each cell does to her: the collision value of
// its base chip at the top left, that of its object chip at the top right.
void drawCollisionValues(const StageMap& map, const Chunk& chunk) {
  for (int c = 0; c < map.widthTiles; ++c) {
    for (int r = 0; r < map.heightTiles; ++r) {
      int x = c * tileSize - chunk.originX;
      int y = r * tileSize - chunk.originY;
      if (x <= -tileSize || x >= screenWidth || y <= -tileSize ||
          y >= screenHeight) {
        continue;
      }
      int cell = cellIndex(c, r);
      drawDigit(x + 2, y + 2, map.AtariData[map.baseLayer[cell]], 0xffffff);
      if (map.objectLayer[cell] != 0) {
        // The glyph is 6 pixels wide, so starting 8 from the right edge leaves a margin of 2.
        drawDigit(x + tileSize - 8, y + 2, map.AtariData[map.objectLayer[cell]],
                  0xffe040);
      }
    }
  }
}

void copyChunk(Canvas& canvas, const Chunk& chunk) {
  for (int y = 0; y < screenHeight; ++y) {
    int cy = chunk.originY + y;
    // The last chunks may reach past the map's edge; what lies beyond has no place in the canvas.
    if (cy >= canvas.height) {
      break;
    }
    for (int x = 0; x < screenWidth; ++x) {
      int cx = chunk.originX + x;
      if (cx >= canvas.width) {
        break;
      }
      canvas.pixels[cy * canvas.width + cx] = GfxReadPixel(x, y);
    }
  }
}

// The stage's map must have been read, since it is dereferenced at once; renderStages sees to
// that.
bool renderStage(const DataCheck& check, int s, const int* guardSheet,
                 const std::string& path) {
  const CheckedStage& stage = check.stages[s];
  const StageMap& map = *stage.map;
  // At least one pixel each way, so that an empty map still makes a picture.
  Canvas canvas{std::max(1, map.widthTiles * tileSize),
                std::max(1, map.heightTiles * tileSize),
                {}};
  canvas.pixels.assign(canvas.width * canvas.height, 0);
  // Blend and brightness are drawing state that outlasts a call, so they are set here rather than
  // taken as found.
  GfxSetBlend(0, 0);
  GfxSetBright(255, 255, 255);
  for (int oy = 0; oy < canvas.height; oy += screenHeight) {
    for (int ox = 0; ox < canvas.width; ox += screenWidth) {
      Chunk chunk{ox, oy};
      GfxClear();
      drawLayers(map, chunk);
      if (StageTable[s].floor == 0) {
        drawCollisionValues(map, chunk);
      }
      drawEvents(stage, chunk);
      drawEntries(check, s, chunk);
      for (const GuardRecord& g : stage.guards.guards) {
        if (g.active) {
          drawGuard(g, guardSheet, chunk);
        }
      }
      copyChunk(canvas, chunk);
    }
  }
  return GfxSavePixelsPng(path, canvas.width, canvas.height, canvas.pixels);
}

}  // namespace

bool renderStages(const DataCheck& check, const std::string& outDir) {
  bool ok = true;
  int guardSheet[12];
  loadPictureCells(GamePicture::Guard, guardSheet);
  for (int s = 0; s < stageCount; ++s) {
    if (!check.stages[s].mapRead) {
      continue;
    }
    char name[64];
    std::snprintf(name, sizeof name, "/%02d_%s.png", s, StageTable[s].name);
    // A failed write is reported and remembered, but the remaining stages are still drawn.
    if (!renderStage(check, s, guardSheet, outDir + name)) {
      std::fprintf(stderr, "nightescape-check: cannot write %s%s\n",
                   outDir.c_str(), name);
      ok = false;
    }
  }
  return ok;
}
