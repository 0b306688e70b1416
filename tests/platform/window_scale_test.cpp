// The frame in windows of other sizes, pixel by pixel: the factor and the
// place of each size, the black around it, a crop, and the row padding of
// the framebuffer left untouched.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "headless_fixture.h"
#include "platform.h"

namespace {

// A frame whose every pixel has a colour of its own.
void presentPattern() {
  GfxClear();
  for (int y = 0; y < screenHeight; ++y) {
    for (int x = 0; x < screenWidth; ++x) {
      std::uint32_t v = static_cast<std::uint32_t>(y * screenWidth + x);
      Colour c = GfxRgb(v & 0xFF, (v >> 8) & 0xFF, 0x40 | (v >> 16));
      GfxFillRect(x, y, x + 1, y + 1, c, true);
    }
  }
  GfxPresent();
}

TEST(WindowScaleTest, EveryPixelOfTheWindow) {
  ensureHeadlessPlatform();
  presentPattern();
  struct Case {
    int width, height, scale, x, y;
  };
  const Case cases[] = {
      {640, 480, 1, 0, 0},       {641, 481, 1, 0, 0},
      {1279, 1080, 1, 319, 300}, {1280, 960, 2, 0, 0},
      {1920, 1080, 2, 320, 60},  {1500, 1000, 2, 110, 20},
      {1923, 1441, 3, 1, 0},     {3840, 2160, 4, 640, 120},
      {500, 400, 1, -70, -40},   {1, 1, 1, -319, -239},
  };
  const std::uint32_t* frame = GfxPresentedFrame();
  const int padding = 3;
  const std::uint32_t untouched = 0x12345678u;
  for (const Case& c : cases) {
    const int stride = c.width + padding;
    std::vector<std::uint32_t> window(static_cast<size_t>(stride) * c.height,
                                      untouched);
    GfxScalePresented(window.data(), stride * 4, c.width, c.height, true);
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < stride; ++x) {
        int dx = x - c.x;
        int dy = y - c.y;
        bool inFrame = dx >= 0 && dx < screenWidth * c.scale && dy >= 0 &&
                       dy < screenHeight * c.scale;
        std::uint32_t expected =
            x >= c.width ? untouched
            : inFrame    ? frame[(dy / c.scale) * screenWidth + dx / c.scale]
                         : 0xFF000000u;
        ASSERT_EQ(window[static_cast<size_t>(y) * stride + x], expected)
            << "window " << c.width << " x " << c.height << ", pixel " << x
            << ", " << y;
      }
    }
  }
}

}  // namespace
