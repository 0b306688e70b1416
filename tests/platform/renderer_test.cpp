#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "colour_bands.h"
#include "headless_fixture.h"

namespace {

// Colours are packed as 0xRRGGBB. These four are the pixels of quad.png, row by row.
const Colour red = 0xFF0000, green = 0x00FF00, blue = 0x0000FF,
             yellow = 0xFFFF00;

std::string fixture(const std::string& name) {
  return std::string(PLATFORM_FIXTURES) + "/" + name;
}

// Clears to black before each test, so a pixel that reads 0 was not drawn on. quad is 2 x 2; alpha
// is 3 wide, each pixel 200, 100, 50, with full, half and no alpha from left to right.
class Renderer : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureHeadlessPlatform();
    GfxSetBlend(0, 0);
    GfxSetBright(255, 255, 255);
    GfxSetClearColour(0, 0, 0);
    GfxClear();
    quad = GfxLoadImage(fixture("quad.png"));
    alpha = GfxLoadImage(fixture("alpha.png"));
    ASSERT_NE(quad, -1);
    ASSERT_NE(alpha, -1);
  }
  // Blend and brightness outlive the test, so they are put back for whatever draws next in this
  // process.
  void TearDown() override {
    GfxSetBlend(0, 0);
    GfxSetBright(255, 255, 255);
  }
  int quad = -1;
  int alpha = -1;
};

struct StretchCase {
  const char* name;
  // Ends in reverse order mirror the picture on that axis: x from 14 to 10 covers the same columns
  // 10 to 13 with left and right swapped.
  int x1, y1, x2, y2;
  // The colours of the four 2 x 2 blocks of the 4 x 4 square at (10, 10).
  Colour topLeft, topRight, bottomLeft, bottomRight;
};

TEST_F(Renderer, StretchesAndMirrorsOnEachAxis) {
  const StretchCase cases[] = {
      {"plain", 10, 10, 14, 14, red, green, blue, yellow},
      {"mirrored across", 14, 10, 10, 14, green, red, yellow, blue},
      {"mirrored upside down", 10, 14, 14, 10, blue, yellow, red, green},
      {"both", 14, 14, 10, 10, yellow, blue, green, red},
  };
  for (const StretchCase& c : cases) {
    GfxClear();
    GfxDrawStretched(c.x1, c.y1, c.x2, c.y2, quad, false);
    const Colour want[4] = {c.topLeft, c.topRight, c.bottomLeft, c.bottomRight};
    for (int y = 10; y < 14; ++y) {
      for (int x = 10; x < 14; ++x) {
        // Integer division picks the 2 x 2 block: (13, 11) gives 0 * 2 + 1 = 1, top right, and
        // (10, 12) gives 1 * 2 + 0 = 2, bottom left.
        int block = (y - 10) / 2 * 2 + (x - 10) / 2;
        EXPECT_EQ(GfxReadPixel(x, y), want[block])
            << c.name << " at " << x << "," << y;
      }
    }
    // The far ends are exclusive.
    EXPECT_EQ(GfxReadPixel(14, 12), 0u) << c.name;
    EXPECT_EQ(GfxReadPixel(12, 14), 0u) << c.name;
    EXPECT_EQ(GfxReadPixel(9, 9), 0u) << c.name;
  }
}

TEST_F(Renderer, ShrinksWithNearestNeighbourAndClipsToTheScreen) {
  // 2 x 2 onto 1 x 1 samples the centre: the bottom right pixel.
  GfxDrawStretched(5, 5, 6, 6, quad, false);
  EXPECT_EQ(GfxReadPixel(5, 5), yellow);
  // Hanging over every edge of the screen.
  GfxDrawStretched(-2, -2, 2, 2, quad, false);
  // The target starts at -2, so screen pixel 0 is its third of four and samples the second source
  // pixel on both axes.
  EXPECT_EQ(GfxReadPixel(0, 0), yellow);
  GfxDrawStretched(638, 478, 642, 482, quad, false);
  // Here the last screen pixel is only the second of four, still in the first source pixel.
  EXPECT_EQ(GfxReadPixel(639, 479), red);
  GfxDraw(-1000, -1000, quad, false);
  GfxDrawStretched(0, 0, 100000, 100000, quad, false);
  // Pixel 639 of 100000 lies far inside the first half, so the whole screen shows the top left
  // colour.
  EXPECT_EQ(GfxReadPixel(639, 479), red);
}

TEST_F(Renderer, TransparentDrawsUseAlphaOpaqueDrawsIgnoreIt) {
  GfxSetClearColour(0, 0, 200);
  GfxClear();
  GfxDraw(0, 0, alpha, true);
  EXPECT_EQ(GfxReadPixel(0, 0), 0xC86432u);
  // Half of 200, 100, 50 over half of the blue 200: the last channel is 25 + 100 = 125.
  EXPECT_EQ(GfxReadPixel(1, 0), GfxRgb(100, 50, 125));
  EXPECT_EQ(GfxReadPixel(2, 0), GfxRgb(0, 0, 200));
  GfxDraw(0, 1, alpha, false);
  for (int x = 0; x < 3; ++x) {
    EXPECT_EQ(GfxReadPixel(x, 1), GfxRgb(200, 100, 50)) << x;
  }
}

TEST_F(Renderer, AddsTheSourceTimesTheAmount) {
  GfxSetClearColour(100, 100, 100);
  GfxClear();
  GfxSetBlend(2, 128);
  GfxDraw(0, 0, alpha, false);
  // 200, 100 and 50 x 128 / 255 added to 100 each.
  EXPECT_EQ(GfxReadPixel(0, 0), GfxRgb(200, 150, 125));
  GfxSetBlend(2, 255);
  GfxDraw(0, 0, alpha, false);
  // Adds to the result of the draw before: 200 + 200 stops at 255, 150 + 100 gives 250 and 125 +
  // 50 gives 175.
  EXPECT_EQ(GfxReadPixel(0, 0), GfxRgb(255, 250, 175));
  // With the transparent flag the alpha weighs in as well.
  GfxSetBlend(2, 255);
  GfxDraw(10, 0, alpha, true);
  EXPECT_EQ(GfxReadPixel(11, 0), GfxRgb(200, 150, 125));
  EXPECT_EQ(GfxReadPixel(12, 0), GfxRgb(100, 100, 100));
  GfxSetBlend(2, 999);  // clamped to 255
  GfxFillRect(20, 0, 21, 1, GfxRgb(10, 20, 30), true);
  // Rectangles go through the same blend as pictures, so the fill adds to the 100 below it.
  EXPECT_EQ(GfxReadPixel(20, 0), GfxRgb(110, 120, 130));
}

TEST_F(Renderer, BrightnessMultipliesPicturesAndRectangles) {
  GfxSetBright(130, 130, 130);
  GfxDraw(0, 0, alpha, false);
  // Each channel is scaled by 130 / 255 and rounded to the nearest: 200 gives 101.96, so 102, and
  // 50 gives 25.49, so 25.
  EXPECT_EQ(GfxReadPixel(0, 0), GfxRgb(102, 51, 25));
  GfxFillRect(0, 1, 4, 3, GfxRgb(255, 255, 255), true);
  EXPECT_EQ(GfxReadPixel(3, 2), GfxRgb(130, 130, 130));
  EXPECT_EQ(GfxReadPixel(4, 2), 0u);
  GfxSetBright(255, 0, 128);
  GfxDraw(0, 4, quad, false);
  // Each channel has its own factor. Yellow loses its green and stays red, and the blue next to it
  // falls to 128.
  EXPECT_EQ(GfxReadPixel(1, 5), GfxRgb(255, 0, 0));
  EXPECT_EQ(GfxReadPixel(0, 5), GfxRgb(0, 0, 128));
  GfxSetBright(130, 130, 130);
  GfxSetBlend(2, 255);
  GfxClear();
  GfxDraw(0, 0, alpha, false);
  // Brightness weighs in before the adding, so on black at the full amount the sum equals the
  // opaque draw above.
  EXPECT_EQ(GfxReadPixel(0, 0), GfxRgb(102, 51, 25));
}

TEST_F(Renderer, OutlineRectangleLeavesItsInside) {
  GfxFillRect(10, 10, 15, 14, red, false);
  EXPECT_EQ(GfxReadPixel(10, 10), red);
  // The far ends 15 and 14 are exclusive for outlines too, so the last corner is (14, 13).
  EXPECT_EQ(GfxReadPixel(14, 13), red);
  EXPECT_EQ(GfxReadPixel(12, 12), 0u);
  EXPECT_EQ(GfxReadPixel(15, 13), 0u);
}

TEST_F(Renderer, InvertKeepsAlphaAndStripCutsRowByRow) {
  int inverted = GfxInvert(alpha);
  ASSERT_NE(inverted, -1);
  GfxDraw(0, 0, inverted, true);
  // Each channel becomes 255 less its value: 200, 100, 50 turn into 55, 155, 205. The pixel
  // without alpha still draws nothing.
  EXPECT_EQ(GfxReadPixel(0, 0), GfxRgb(55, 155, 205));
  EXPECT_EQ(GfxReadPixel(2, 0), 0u);
  EXPECT_EQ(GfxInvert(-1), -1);

  int cells[4];
  // Four cells, two across and two down, each 1 x 1, numbered along the top row first.
  ASSERT_EQ(GfxLoadStrip(fixture("quad.png"), 4, 2, 2, 1, 1, cells), 0);
  const Colour want[4] = {red, green, blue, yellow};
  for (int i = 0; i < 4; ++i) {
    GfxDraw(0, 0, cells[i], false);
    EXPECT_EQ(GfxReadPixel(0, 0), want[i]) << "cell " << i;
    EXPECT_EQ(GfxImageWidth(cells[i]), 1);
  }
  // Filled with 7 so that the -1 found afterwards must have been written by the failed load.
  int missing[3] = {7, 7, 7};
  EXPECT_EQ(GfxLoadStrip("GameData\\none.png", 3, 3, 1, 8, 8, missing), -1);
  for (int handle : missing) {
    EXPECT_EQ(handle, -1);
  }
  EXPECT_EQ(GfxLoadImage("GameData\\none.png"), -1);
  EXPECT_EQ(GfxImageWidth(-1), 0);
  GfxDraw(0, 0, -1, true);  // nothing happens
}

struct PathCase {
  const char* name;
  // mode and amount go to GfxSetBlend; bright is used for all three channels, except in the case
  // that is picked out by its name.
  int mode, amount;
  bool transparent;
  int bright;
  int x1, y1, x2, y2;
};

std::vector<std::uint32_t> screenPixels() {
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < screenHeight; ++y) {
    for (int x = 0; x < screenWidth; ++x) {
      // Row by row, so pixel (x, y) stands at y * screenWidth + x; the failure message below
      // relies on this order.
      pixels.push_back(GfxReadPixel(x, y));
    }
  }
  return pixels;
}

// The fast paths draw from copies prepared once a size and brightness are
// drawn in three frames running; the fourth draw of each case uses one.
TEST_F(Renderer, FastPathsDrawWhatThePlainPathDraws) {
  int keyed = GfxLoadImage(fixture("keyed.png"));
  int shaded = GfxLoadImage(fixture("shaded.png"));
  ASSERT_NE(keyed, -1);
  ASSERT_NE(shaded, -1);
  const PathCase cases[] = {
      {"opaque draw", 0, 0, false, 255, 3, 4, 9, 8},
      {"unscaled", 0, 0, true, 255, 5, 5, 8, 7},
      {"night brightness", 0, 0, true, 130, 20, 20, 23, 22},
      {"mirrored stretch", 0, 0, true, 130, 40, 30, 8, 60},
      {"additive", 2, 250, true, 130, 100, 90, 30, 160},
      {"additive at the full amount", 2, 255, true, 255, 50, 50, 70, 90},
      {"additive without alpha", 2, 128, false, 200, 0, 0, 17, 33},
      {"blend mode 1", 1, 100, true, 200, 60, 10, 90, 50},
      {"blend mode 1 without alpha", 1, 77, false, 255, 61, 11, 91, 51},
      {"over every edge", 0, 0, true, 130, -5, -7, 700, 500},
      {"coloured brightness", 0, 0, true, 255, 300, 200, 260, 150},
  };
  for (int picture : {quad, alpha, keyed, shaded}) {
    for (const PathCase& c : cases) {
      std::vector<std::uint32_t> drawn[2];
      for (int fast = 0; fast < 2; ++fast) {
        GfxUseFastPaths(fast == 1);
        for (int draw = 0; draw < 4; ++draw) {
          GfxPresent();
          drawBands();
          GfxSetBlend(c.mode, c.amount);
          if (std::string(c.name) == "coloured brightness") {
            GfxSetBright(255, 90, 10);
          } else {
            GfxSetBright(c.bright, c.bright, c.bright);
          }
          GfxDrawStretched(c.x1, c.y1, c.x2, c.y2, picture, c.transparent);
        }
        drawn[fast] = screenPixels();
      }
      GfxUseFastPaths(true);
      auto differs =
          std::mismatch(drawn[0].begin(), drawn[0].end(), drawn[1].begin());
      if (differs.first != drawn[0].end()) {
        long at = differs.first - drawn[0].begin();
        ADD_FAILURE() << c.name << ", picture " << picture << ": pixel "
                      << at % screenWidth << "," << at / screenWidth
                      << " plain " << std::hex << *differs.first << " fast "
                      << *differs.second;
      }
    }
  }
}

// A fade changes the brightness every frame or two while the floor draws
// the same chip many times a frame: from the third draw of a frame on, the
// chip comes from a copy remade at each new brightness, and the copy is
// kept once the brightness holds. A picture drawn at its own size is
// brightened as it is drawn until it has a copy.
TEST_F(Renderer, DrawsOfAFadeDrawAsThePlainPathDrawsThem) {
  int shaded = GfxLoadImage(fixture("shaded.png"));
  ASSERT_NE(shaded, -1);
  const int brightness[] = {250, 200, 200, 150, 130, 130, 130, 130};
  struct Unscaled {
    int mode, amount;
    bool transparent;
  };
  const Unscaled unscaled[] = {
      {0, 0, true}, {0, 0, false}, {2, 250, true}, {1, 100, true}};
  for (int picture : {quad, alpha, shaded}) {
    std::vector<std::uint32_t> drawn[2];
    for (int fast = 0; fast < 2; ++fast) {
      GfxUseFastPaths(fast == 1);
      for (int bright : brightness) {
        GfxPresent();
        drawBands();
        GfxSetBright(bright, bright * 3 / 4, bright / 2);
        for (int tile = 0; tile < 6; ++tile) {
          GfxDrawStretched(tile * 20, 5, tile * 20 + 16, 21, picture, true);
        }
        for (int i = 0; i < 4; ++i) {
          GfxSetBlend(unscaled[i].mode, unscaled[i].amount);
          GfxDraw(300, 100 + 20 * i, picture, unscaled[i].transparent);
        }
        GfxSetBlend(0, 0);
        std::vector<std::uint32_t> frame = screenPixels();
        drawn[fast].insert(drawn[fast].end(), frame.begin(), frame.end());
      }
    }
    GfxUseFastPaths(true);
    EXPECT_TRUE(drawn[0] == drawn[1]) << "picture " << picture;
  }
}

// A file loaded again is not decoded again, yet every load has a handle of
// its own; a file written anew at the same path is loaded anew.
TEST_F(Renderer, APictureLoadedAgainKeepsItsOwnHandleUntilItsFileChanges) {
  ScratchDir dir;
  // Copies in binary, as any change to line ends would spoil the PNG.
  auto copy = [&](const char* from) {
    std::ifstream in(fixture(from), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    dir.write("picture.png", bytes.str());
  };
  copy("quad.png");
  int first = GfxLoadImage("picture.png");
  int again = GfxLoadImage("picture.png");
  EXPECT_NE(first, again);
  GfxDraw(0, 0, again, false);
  EXPECT_EQ(GfxReadPixel(1, 1), yellow);
  int cells[4], cellsAgain[4];
  GfxLoadStrip("picture.png", 4, 2, 2, 1, 1, cells);
  // Strips follow the same rule as single pictures: a second load gives the cells new handles.
  GfxLoadStrip("picture.png", 4, 2, 2, 1, 1, cellsAgain);
  EXPECT_NE(cells[3], cellsAgain[3]);
  GfxDraw(5, 5, cellsAgain[3], false);
  EXPECT_EQ(GfxReadPixel(5, 5), yellow);
  copy("alpha.png");
  // quad is 2 wide and alpha 3, so the width shows which file's contents were used.
  EXPECT_EQ(GfxImageWidth(GfxLoadImage("picture.png")), 3);
}

// A PNG is decoded whole at its load, before the first frame: one whose
// header is sound but whose data is not is missing from the start, with
// its line, as a file that is no picture at all; no draw decodes.
TEST_F(Renderer, ABrokenPictureIsMissingFromItsLoadAsANonPicture) {
  ScratchDir dir;
  std::ifstream in(fixture("quad.png"), std::ios::binary);
  std::string png((std::istreambuf_iterator<char>(in)),
                  std::istreambuf_iterator<char>());
  dir.write("broken.png", png.substr(0, 33) + std::string(40, 'x'));
  dir.write("text.png", "not a picture at all, only words");
  testing::internal::CaptureStderr();
  EXPECT_EQ(GfxLoadImage("broken.png"), -1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "broken.png: not a picture: the xxxx chunk at byte 33 runs past "
            "the end of the file (2021161080 bytes and its CRC claimed, 32 "
            "there)\n");
  EXPECT_EQ(GfxLoadImage("text.png"), -1);
  // The file is read at the load: removed before the first draw, it still
  // draws.
  dir.write("gone.png", png);
  int gone = GfxLoadImage("gone.png");
  std::remove("gone.png");
  GfxDraw(0, 0, gone, false);
  EXPECT_EQ(GfxReadPixel(1, 1), yellow);
}

// Only a PNG within 4096 x 4096 pixels is a picture: another format under
// a .png name once went to a loader that guessed formats (one of which never
// returned), a width of 0 indexed an empty row, and a claimed size beyond
// the bound is refused before anything is allocated for it.
TEST_F(Renderer, OnlyABoundedPngIsAPicture) {
  for (const char* name :
       {"bmp_named_png.png", "zero_width.png", "huge_header.png"}) {
    SCOPED_TRACE(name);
    int cells[1] = {0};
    testing::internal::CaptureStderr();
    EXPECT_EQ(GfxLoadImage(fixture(name)), -1);
    EXPECT_EQ(GfxLoadStrip(fixture(name), 1, 1, 1, 1, 1, cells), -1);
    std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(cells[0], -1);
    EXPECT_NE(printed.find(std::string(name) + ": not a picture"),
              std::string::npos)
        << printed;
  }
}

TEST_F(Renderer, ReportsPictureDrawsToTheListener) {
  std::vector<DrawCall> calls;
  GfxSetDrawListener([&](const DrawCall& c) { calls.push_back(c); });
  GfxSetBright(130, 130, 130);
  GfxSetBlend(2, 77);
  GfxDrawStretched(40, 30, 8, 60, quad, true);
  // A draw of handle -1 puts nothing on the screen but is still reported, while the rectangle
  // after it is not, hence two calls.
  GfxDraw(1, 2, -1, true);
  GfxFillRect(0, 0, 3, 3, red, true);
  // The listener writes to a local vector, so it is taken off before the test can return.
  GfxSetDrawListener(nullptr);
  ASSERT_EQ(calls.size(), 2u);
  const DrawCall& c = calls[0];
  EXPECT_EQ(c.image, quad);
  // The ends are reported as they were passed, 40 before 8, so a listener can tell a mirrored
  // draw.
  EXPECT_EQ(std::vector<int>({c.x1, c.y1, c.x2, c.y2}),
            std::vector<int>({40, 30, 8, 60}));
  EXPECT_TRUE(c.transparent);
  EXPECT_EQ(c.blendMode, 2);
  EXPECT_EQ(c.blendAmount, 77);
  EXPECT_EQ(c.brightR, 130);
  EXPECT_EQ(calls[1].image, -1);
}

// A clear is written only where the draws leave the screen uncovered: the
// same draws after a clear and after a fill of the clear colour over the
// whole screen give the same frame, in whatever order they cover the rows.
TEST_F(Renderer, DrawsAfterAClearSeeTheClearColourWhereNothingCoversIt) {
  int shaded = GfxLoadImage(fixture("shaded.png"));
  ASSERT_NE(shaded, -1);
  auto draws = [&] {
    GfxDrawStretched(300, 10, 364, 42, quad, false);   // opaque, mid-row
    GfxDrawStretched(0, 20, 40, 30, shaded, true);     // blends at the left
    GfxDrawStretched(290, 30, 330, 60, shaded, true);  // over the quad's edge
    GfxDrawStretched(350, 0, 390, 50, quad, false);    // past the drawn part
    GfxFillRect(620, 5, 700, 15, GfxRgb(9, 8, 7), true);
    GfxSetBlend(2, 200);
    GfxDrawStretched(100, 100, 160, 120, shaded, true);
    GfxSetBlend(0, 0);
  };
  GfxSetClearColour(40, 50, 60);
  std::vector<std::uint32_t> frames[2];
  for (int lazy = 0; lazy < 2; ++lazy) {
    for (int frame = 0; frame < 4; ++frame) {  // copies made on the way
      if (lazy == 1) {
        GfxClear();
      } else {
        GfxFillRect(0, 0, 640, 480, GfxRgb(40, 50, 60), true);
      }
      draws();
      GfxPresent();
    }
    frames[lazy] = screenPixels();
    for (int y = 0; y < screenHeight; y += 7) {
      for (int x = 0; x < screenWidth; x += 5) {
        EXPECT_EQ(GfxReadPresentedPixel(x, y),
                  frames[lazy][static_cast<size_t>(y) * screenWidth + x]);
      }
    }
  }
  EXPECT_TRUE(frames[0] == frames[1]);
}

// Drawing on without a clear draws over the frame just presented, which
// stays as it was presented.
TEST_F(Renderer, DrawingOnWithoutAClearKeepsThePresentedFrame) {
  GfxFillRect(0, 0, 640, 480, GfxRgb(1, 2, 3), true);
  GfxPresent();
  GfxFillRect(0, 0, 10, 10, GfxRgb(200, 0, 0), true);
  EXPECT_EQ(GfxReadPixel(5, 5), GfxRgb(200, 0, 0));
  EXPECT_EQ(GfxReadPixel(20, 20), GfxRgb(1, 2, 3));
  EXPECT_EQ(GfxReadPresentedPixel(5, 5), GfxRgb(1, 2, 3));
  GfxPresent();
  GfxClear();
  EXPECT_EQ(GfxReadPresentedPixel(5, 5), GfxRgb(200, 0, 0));
  EXPECT_EQ(GfxReadPixel(5, 5), 0u);
}

TEST_F(Renderer, PresentKeepsTheFrameAndSavesIt) {
  ScratchDir dir;
  GfxFillRect(0, 0, 640, 480, GfxRgb(1, 2, 3), true);
  GfxPresent();
  // Clearing touches only the screen being drawn, so the two reads below show that the presented
  // frame is kept apart.
  GfxClear();
  EXPECT_EQ(GfxReadPresentedPixel(639, 479), GfxRgb(1, 2, 3));
  EXPECT_EQ(GfxReadPixel(639, 479), 0u);
  ASSERT_TRUE(GfxSavePresentedPng("shot.png"));
  // Loading the saved file back proves both its size and its colours.
  int shot = GfxLoadImage("shot.png");
  EXPECT_EQ(GfxImageWidth(shot), 640);
  GfxDraw(0, 0, shot, false);
  EXPECT_EQ(GfxReadPixel(320, 240), GfxRgb(1, 2, 3));
}

}  // namespace
