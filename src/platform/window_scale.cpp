/*
 * Works out where the frame lands in a window of a given size and writes it there, row by row, as
 * 32-bit pixels. scaleFrameInto holds the whole path: placeFrame picks the factor and corner,
 * frameArea clips that to the window, the borders are painted if asked for, and then the frame is
 * copied at factor 1 or enlarged at a larger one. Nothing is kept between calls.
 */
#include "platform/window_scale.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "platform/frame_buffers.h"
#include "platform/platform.h"

namespace {

constexpr std::uint32_t black = 0xFF000000u;

// pitch counts bytes and may be more than four times the width, so the row is found on a char
// pointer before the cast.
std::uint32_t* rowOf(void* pixels, int pitch, int y) {
  return reinterpret_cast<std::uint32_t*>(
      static_cast<char*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch);
}

// An empty or reversed range writes nothing, as when the frame touches the window's edge and has
// no border there.
void fillRow(std::uint32_t* row, int from, int to) {
  if (from < to) {
    std::fill(row + from, row + to, black);
  }
}

// In a 1000 x 500 window the area is 640 x 480 at (180, 10): rows 0..9 and 490..499 turn wholly
// black, the others only in columns 0..179 and 820..999.
void fillBorders(void* pixels, int pitch, int width, int height,
                 const WindowRect& area) {
  for (int y = 0; y < height; ++y) {
    std::uint32_t* row = rowOf(pixels, pitch, y);
    if (y < area.y || y >= area.y + area.height) {
      fillRow(row, 0, width);
    } else {
      fillRow(row, 0, area.x);
      fillRow(row, area.x + area.width, width);
    }
  }
}

// Scale 1, cropped where the window is smaller than the frame.
void copyFrame(const std::uint32_t* frame, void* pixels, int pitch,
               const FramePlacement& at, const WindowRect& area) {
  size_t bytes = static_cast<size_t>(area.width) * sizeof(std::uint32_t);
  for (int y = area.y; y < area.y + area.height; ++y) {
    // In a window 600 wide at.x is -20 and area.x is 0, so each row starts at frame column 20.
    const std::uint32_t* from =
        frame + static_cast<size_t>(y - at.y) * screenWidth + (area.x - at.x);
    std::memcpy(rowOf(pixels, pitch, y) + area.x, from, bytes);
  }
}

// The usual factors get a loop of their own, which the compiler unrolls.
template <int factor>
void widenRow(const std::uint32_t* from, std::uint32_t* to) {
  for (int sx = 0; sx < screenWidth; ++sx) {
    for (int k = 0; k < factor; ++k) {
      to[k] = from[sx];
    }
    to += factor;
  }
}

void widenRow(const std::uint32_t* from, std::uint32_t* to, int factor) {
  switch (factor) {
    case 2:
      widenRow<2>(from, to);
      break;
    case 3:
      widenRow<3>(from, to);
      break;
    case 4:
      widenRow<4>(from, to);
      break;
    // Factors of 5 and more; a factor of 1 goes to copyFrame instead.
    default:
      for (int sx = 0; sx < screenWidth; ++sx) {
        std::fill(to, to + factor, from[sx]);
        to += factor;
      }
  }
}

// A scale of 2 or more always fits whole: each frame row is widened once
// and the widened row copied to the rows below it.
void enlargeFrame(const std::uint32_t* frame, void* pixels, int pitch,
                  const FramePlacement& at) {
  const int s = at.scale;
  size_t bytes = static_cast<size_t>(screenWidth) * s * sizeof(std::uint32_t);
  for (int sy = 0; sy < screenHeight; ++sy) {
    const std::uint32_t* from = frame + static_cast<size_t>(sy) * screenWidth;
    int y = at.y + sy * s;
    std::uint32_t* first = rowOf(pixels, pitch, y) + at.x;
    widenRow(from, first, s);
    for (int k = 1; k < s; ++k) {
      std::memcpy(rowOf(pixels, pitch, y + k) + at.x, first, bytes);
    }
  }
}

}  // namespace

// 1920 x 1080 gives min(3, 2) = 2 and the corner (320, 60). The lower bound of 1 keeps a window
// that is too small from getting a factor of 0, and the corner then turns negative.
FramePlacement placeFrame(int windowWidth, int windowHeight) {
  FramePlacement p;
  p.scale = std::max(
      1, std::min(windowWidth / screenWidth, windowHeight / screenHeight));
  p.x = (windowWidth - screenWidth * p.scale) / 2;
  p.y = (windowHeight - screenHeight * p.scale) / 2;
  return p;
}

WindowRect frameArea(const FramePlacement& placement, int windowWidth,
                     int windowHeight) {
  int x0 = std::max(0, placement.x);
  int y0 = std::max(0, placement.y);
  int x1 = std::min(windowWidth, placement.x + screenWidth * placement.scale);
  int y1 = std::min(windowHeight, placement.y + screenHeight * placement.scale);
  // The sizes are held at 0 or more, so that the loops over the area never see a negative one.
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void scaleFrameInto(const std::uint32_t* frame, void* pixels, int pitch,
                    int width, int height, bool withBorders) {
  FramePlacement at = placeFrame(width, height);
  WindowRect area = frameArea(at, width, height);
  if (withBorders) {
    fillBorders(pixels, pitch, width, height, area);
  }
  if (at.scale == 1) {
    copyFrame(frame, pixels, pitch, at, area);
  } else {
    enlargeFrame(frame, pixels, pitch, at);
  }
}

void GfxScalePresented(std::uint32_t* pixels, int pitch, int width, int height,
                       bool withBorders) {
  scaleFrameInto(presentedBuffer().data(), pixels, pitch, width, height,
                 withBorders);
}
