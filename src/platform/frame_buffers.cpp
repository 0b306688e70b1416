#include "platform/frame_buffers.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/platform.h"

namespace {

struct FrameBuffers {
  std::vector<std::uint32_t> back, presented;
  // The presented frame is the back buffer itself, until it changes.
  bool presentedIsBack = false;
  bool clearPending = false;
  std::uint32_t clearColour = 0xFF000000u;
  // Row y is as drawn in [0, drawnTo[y]) and awaits the clear beyond.
  std::array<int, screenHeight> drawnTo{};
};

FrameBuffers makeFrameBuffers() {
  FrameBuffers f;
  f.back.assign(static_cast<size_t>(screenWidth) * screenHeight, 0xFF000000u);
  f.presented = f.back;
  f.drawnTo.fill(screenWidth);
  return f;
}

FrameBuffers& frameBuffers() {
  static FrameBuffers f = makeFrameBuffers();
  return f;
}

void clearRow(FrameBuffers& f, int y, int to) {
  std::uint32_t* row = f.back.data() + static_cast<size_t>(y) * screenWidth;
  std::fill(row + f.drawnTo[y], row + to, f.clearColour);
  f.drawnTo[y] = to;
}

void finishClear(FrameBuffers& f) {
  if (!f.clearPending) {
    return;
  }
  for (int y = 0; y < screenHeight; ++y) {
    clearRow(f, y, screenWidth);
  }
  f.clearPending = false;
}

// The back buffer is about to change: the presented frame keeps a copy.
void separate(FrameBuffers& f) {
  if (f.presentedIsBack) {
    f.presented = f.back;
    f.presentedIsBack = false;
  }
}

}  // namespace

std::vector<std::uint32_t>& backBuffer() {
  FrameBuffers& f = frameBuffers();
  separate(f);
  finishClear(f);
  return f.back;
}

std::uint32_t* backBufferFor(int x0, int x1, int y0, int y1, bool overwrites) {
  FrameBuffers& f = frameBuffers();
  separate(f);
  if (f.clearPending) {
    x0 = std::max(x0, 0);
    x1 = std::min(x1, screenWidth);
    y0 = std::max(y0, 0);
    y1 = std::min(y1, screenHeight);
    for (int y = y0; y < y1; ++y) {
      if (f.drawnTo[y] >= x1) {
        continue;
      }
      // Pixels before the draw must be cleared first, whatever it does.
      if (overwrites && f.drawnTo[y] >= x0) {
        f.drawnTo[y] = x1;
      } else {
        clearRow(f, y, overwrites ? x0 : x1);
        f.drawnTo[y] = x1;
      }
    }
  }
  return f.back.data();
}

void clearBackBuffer(std::uint32_t colour) {
  FrameBuffers& f = frameBuffers();
  if (f.presentedIsBack) {
    std::swap(f.back, f.presented);
    f.presentedIsBack = false;
  }
  f.clearPending = true;
  f.clearColour = colour;
  f.drawnTo.fill(0);
}

void keepAsPresented() {
  FrameBuffers& f = frameBuffers();
  finishClear(f);
  f.presentedIsBack = true;
}

const std::vector<std::uint32_t>& presentedBuffer() {
  FrameBuffers& f = frameBuffers();
  return f.presentedIsBack ? f.back : f.presented;
}

void resetFrameBuffers() { frameBuffers() = makeFrameBuffers(); }
