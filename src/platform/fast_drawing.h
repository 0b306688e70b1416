// The fast paths of the software renderer: pictures drawn from a prepared
// copy (stretched and brightened once, not every frame) with row loops the
// compiler vectorises. Every pixel they write is the one the plain path
// writes; the full-frame test of the shipped game holds them to it.
#pragma once

#include <cstdint>

#include "platform/image_store.h"

enum class PixelOp { Copy, Alpha, Add };

struct DrawSettings {
  PixelOp op = PixelOp::Copy;
  std::uint32_t amount = 255;  // 0..255
  bool transparent = false;    // the picture's alpha weighs in
  int r = 255, g = 255, b = 255;
  bool brightFull = true;
  const std::uint8_t* tables[3] = {};  // v -> v x bright / 255, rounded
};

// Exact rounding of v / 255 for v up to 255 * 255.
inline std::uint32_t div255(std::uint32_t v) { return ((v + 128) * 257) >> 16; }

// Draws into [x1, x2) x [y1, y2) (mirrored where an end lies before its
// start) of the back buffer. False, drawing nothing, when the picture has
// no copy ready for this size and brightness: the plain path draws it then.
bool drawPrepared(const Image& image, int x1, int y1, int x2, int y2,
                  const DrawSettings& settings);
// The count of copy uses back to 0, as a fresh process has it: SysEnd.
void resetPictureUseClock();
