// The 640 x 480 frame in a window of any size: enlarged by the largest
// whole factor that fits, each pixel a square block, centred on black. A
// window smaller than the frame (a window manager that ignores the
// window's minimum size) shows the frame's middle at its own size.
#pragma once

#include <cstdint>

struct FramePlacement {
  int scale = 1;
  // The window pixel of the frame's top-left pixel; negative where the
  // window is too small and the frame is cropped.
  int x = 0;
  int y = 0;
};

FramePlacement placeFrame(int windowWidth, int windowHeight);

// The part of the window the frame covers, clipped to the window.
struct WindowRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

WindowRect frameArea(const FramePlacement& placement, int windowWidth,
                     int windowHeight);

// Writes the frame (0xAARRGGBB, 640 x 480) into a window framebuffer of
// 32-bit pixels whose low 24 bits are red, green and blue, `pitch` bytes a
// row. The black around the frame is written only when `withBorders`: it
// stays in the framebuffer until the window changes size.
void scaleFrameInto(const std::uint32_t* frame, void* pixels, int pitch,
                    int width, int height, bool withBorders);
