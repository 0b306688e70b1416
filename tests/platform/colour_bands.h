// Bands of colour under the draws of the renderer's tests, so that every
// blend has something to mix with.
#pragma once

#include "platform.h"

inline void drawBands() {
  GfxSetBlend(0, 0);
  GfxSetBright(255, 255, 255);
  for (int band = 0; band < 48; ++band) {
    GfxFillRect(0, band * 10, 640, band * 10 + 10,
                GfxRgb(band * 5, 255 - band * 5, (band * 37) % 256), true);
  }
}
