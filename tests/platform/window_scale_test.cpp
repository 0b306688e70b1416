// The frame in windows of other sizes: the factor, the place, and every
// pixel of a scaled framebuffer, its row padding untouched.
#include "window_scale.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform.h"

namespace {

TEST(WindowScaleTest, Placement) {
  struct Case {
    int width, height, scale, x, y;
  };
  const Case cases[] = {
      {640, 480, 1, 0, 0},       {641, 481, 1, 0, 0},
      {1279, 1080, 1, 319, 300}, {1280, 960, 2, 0, 0},
      {1920, 1080, 2, 320, 60},  {1920, 1439, 2, 320, 239},
      {1920, 1440, 3, 0, 0},     {3840, 2160, 4, 640, 120},
      {500, 400, 1, -70, -40},   {1, 1, 1, -319, -239},
  };
  for (const Case& c : cases) {
    FramePlacement p = placeFrame(c.width, c.height);
    EXPECT_EQ(p.scale, c.scale) << c.width << " x " << c.height;
    EXPECT_EQ(p.x, c.x) << c.width << " x " << c.height;
    EXPECT_EQ(p.y, c.y) << c.width << " x " << c.height;
  }
}

// Every pixel of the window: the frame pixel it enlarges, or black.
void expectScaled(int width, int height) {
  std::vector<std::uint32_t> frame(screenWidth * screenHeight);
  for (size_t i = 0; i < frame.size(); ++i) {
    frame[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u);
  }
  const int padding = 3;
  const int stride = width + padding;
  const std::uint32_t untouched = 0x12345678u;
  std::vector<std::uint32_t> window(static_cast<size_t>(stride) * height,
                                    untouched);
  scaleFrameInto(frame.data(), window.data(), stride * 4, width, height, true);
  FramePlacement at = placeFrame(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < stride; ++x) {
      int fx = x - at.x < 0 ? -1 : (x - at.x) / at.scale;
      int fy = y - at.y < 0 ? -1 : (y - at.y) / at.scale;
      std::uint32_t expected =
          x >= width ? untouched
          : fx >= 0 && fx < screenWidth && fy >= 0 && fy < screenHeight
              ? frame[fy * screenWidth + fx]
              : 0xFF000000u;
      ASSERT_EQ(window[y * stride + x], expected)
          << "window " << width << " x " << height << ", pixel " << x << ", "
          << y;
    }
  }
}

TEST(WindowScaleTest, EveryPixel) {
  expectScaled(640, 480);
  expectScaled(1923, 1441);
  expectScaled(1500, 1000);
  expectScaled(601, 333);
}

}  // namespace
