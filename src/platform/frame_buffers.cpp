#include "platform/frame_buffers.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/platform.h"

namespace {

struct FrameBuffers {
  std::vector<std::uint32_t> back, presented;
  // The window's framebuffer when the frame is drawn there, else null.
  std::uint32_t* window = nullptr;
  // The presented frame is the back buffer itself, until it changes.
  bool presentedIsBack = false;
  bool clearPending = false;
  std::uint32_t clearColour = 0xFF000000u;
  // Row y is as drawn in [0, drawnTo[y]) and awaits the clear beyond.
  std::array<int, screenHeight> drawnTo{};
  // Rows not yet drawn to their end: at none the clear is over (the
  // floor's first layer covers the screen, and the draws after it need no
  // look at the rows).
  int rowsLeft = 0;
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

constexpr size_t framePixels = static_cast<size_t>(screenWidth) * screenHeight;

std::uint32_t* pixelsOf(FrameBuffers& f) {
  return f.window != nullptr ? f.window : f.back.data();
}

void setDrawnTo(FrameBuffers& f, int y, int to) {
  f.drawnTo[y] = to;
  if (to == screenWidth && --f.rowsLeft == 0) {
    f.clearPending = false;
  }
}

void clearRow(FrameBuffers& f, int y, int to) {
  std::uint32_t* row = pixelsOf(f) + static_cast<size_t>(y) * screenWidth;
  std::fill(row + f.drawnTo[y], row + to, f.clearColour);
  setDrawnTo(f, y, to);
}

void finishClear(FrameBuffers& f) {
  if (!f.clearPending) {
    return;
  }
  for (int y = 0; y < screenHeight && f.clearPending; ++y) {
    if (f.drawnTo[y] < screenWidth) {
      clearRow(f, y, screenWidth);
    }
  }
}

// The back buffer is about to change: the presented frame keeps a copy.
void separate(FrameBuffers& f) {
  if (f.presentedIsBack) {
    f.presented = f.back;
    f.presentedIsBack = false;
  }
}

}  // namespace

std::uint32_t* backBuffer() {
  FrameBuffers& f = frameBuffers();
  separate(f);
  finishClear(f);
  return pixelsOf(f);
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
      if (!overwrites || f.drawnTo[y] < x0) {
        clearRow(f, y, overwrites ? x0 : x1);
      }
      if (f.drawnTo[y] < x1) {
        setDrawnTo(f, y, x1);
      }
    }
  }
  return pixelsOf(f);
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
  f.rowsLeft = screenHeight;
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

void drawIntoWindow(std::uint32_t* pixels) {
  FrameBuffers& f = frameBuffers();
  if (f.window == pixels) {
    return;
  }
  separate(f);
  std::copy_n(pixelsOf(f), framePixels, pixels);
  f.window = pixels;
}

void drawIntoOwnBuffer() {
  FrameBuffers& f = frameBuffers();
  if (f.window == nullptr) {
    return;
  }
  std::copy_n(f.window, framePixels, f.back.data());
  f.window = nullptr;
}

bool drawsIntoWindow() { return frameBuffers().window != nullptr; }
