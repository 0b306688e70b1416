// The one renderer behind both backends: every draw lands in the 640 x 480
// back buffer with the current blend mode and brightness.
#pragma once

#include <cstdint>

#include "platform/image_store.h"

// Draws a picture into [x1, x2) x [y1, y2), mirrored on an axis whose end
// lies before its start, with nearest-neighbour sampling. Reported to the
// draw listener as image `handle`.
void drawImage(const Image& image, int handle, int x1, int y1, int x2, int y2,
               bool transparent);
// Draws with normal blending at full brightness whatever the game set (the
// debug text).
void drawImageUnmodified(const Image& image, int x, int y);
