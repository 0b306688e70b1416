// A frame that repeats the last one is not drawn again. Each case makes two
// frames that a skip comparing too little would take for the same, and
// checks the second one shows what it draws.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "headless_fixture.h"

namespace {

const Colour red = 0xFF0000, green = 0x00FF00, yellow = 0xFFFF00;

std::string fixture(const std::string& name) {
  return std::string(PLATFORM_FIXTURES) + "/" + name;
}

class UnchangedFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureHeadlessPlatform();
    GfxSkipUnchangedFrames(true);
    GfxSetBlend(0, 0);
    GfxSetBright(255, 255, 255);
    GfxSetClearColour(0, 0, 0);
    DbgClear();
    quad = GfxLoadImage(fixture("quad.png"));
    ASSERT_NE(quad, -1);
  }
  void TearDown() override {
    GfxSetBlend(0, 0);
    GfxSetBright(255, 255, 255);
    DbgClear();
  }
  // Presents a frame: a clear, then the draws. True when it was skipped.
  bool frame(const std::function<void()>& draws, bool clear = true) {
    long long before = GfxUnchangedFramesSkipped();
    if (clear) {
      GfxClear();
    }
    draws();
    GfxPresent();
    return GfxUnchangedFramesSkipped() > before;
  }
  int quad = -1;
};

TEST_F(UnchangedFrames, ARepeatedFrameIsSkippedAndStillPresented) {
  auto draws = [&] {
    GfxDraw(10, 10, quad, false);
    GfxText(100, 100, "same", 0xFFFFFF);
    GfxFillRect(200, 200, 210, 210, green, true);
  };
  frame(draws);
  EXPECT_TRUE(frame(draws));
  EXPECT_TRUE(frame(draws));
  EXPECT_EQ(GfxReadPresentedPixel(10, 10), red);
  EXPECT_EQ(GfxReadPresentedPixel(205, 205), green);
  // Read back as drawn, too, and drawn on.
  EXPECT_EQ(GfxReadPixel(205, 205), green);
  EXPECT_FALSE(frame([&] {
    draws();
    GfxFillRect(0, 0, 1, 1, green, true);
  }));
  EXPECT_EQ(GfxReadPresentedPixel(0, 0), green);
}

struct ChangeCase {
  const char* name;
  std::function<void(int quad, int& drawn)> change;
  std::function<void(int drawn)> draws;
  int x, y;
  Colour want;
};

// The same list of calls twice, with something changed between them that
// the calls alone do not show.
TEST_F(UnchangedFrames, ADrawWhoseSourceOrSettingChangedIsDrawnAgain) {
  const ChangeCase cases[] = {
      {"a picture inverted", [](int q, int& drawn) { drawn = GfxInvert(q); },
       [](int drawn) { GfxDraw(10, 10, drawn, false); }, 10, 10, 0x00FFFF},
      {"the brightness", [](int, int&) { GfxSetBright(128, 128, 128); },
       [](int drawn) { GfxDraw(10, 10, drawn, false); }, 10, 10, 0x800000},
      {"the blend amount", [](int, int&) { GfxSetBlend(1, 128); },
       [](int) { GfxFillRect(10, 10, 20, 20, yellow, true); }, 12, 12,
       0x808000},
      {"the clear colour", [](int, int&) { GfxSetClearColour(0, 0, 255); },
       [](int drawn) { GfxDraw(10, 10, drawn, false); }, 300, 300, 0x0000FF},
      {"the debug text", [](int, int&) { DbgPrintf("FPS"); },
       [](int drawn) { GfxDraw(300, 300, drawn, false); }, -1, -1, 0},
  };
  for (const ChangeCase& c : cases) {
    GfxSetBlend(0, 0);
    GfxSetBright(255, 255, 255);
    GfxSetClearColour(0, 0, 0);
    DbgClear();
    int drawn = quad;
    frame([&] { c.draws(drawn); });
    ASSERT_TRUE(frame([&] { c.draws(drawn); })) << c.name;
    c.change(quad, drawn);
    EXPECT_FALSE(frame([&] { c.draws(drawn); })) << c.name;
    if (c.x >= 0) {
      EXPECT_EQ(GfxReadPresentedPixel(c.x, c.y), c.want) << c.name;
    } else {
      bool anyText = false;
      for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 40; ++x) {
          anyText = anyText || GfxReadPresentedPixel(x, y) != 0;
        }
      }
      EXPECT_TRUE(anyText) << c.name;
    }
  }
}

TEST_F(UnchangedFrames, AnotherTextIsDrawnAgain) {
  frame([] { GfxText(0, 0, "1", 0xFFFFFF); });
  frame([] { GfxText(0, 0, "1", 0xFFFFFF); });
  std::vector<Colour> one, seven;
  for (int x = 0; x < 12; ++x) {
    one.push_back(GfxReadPresentedPixel(x, 8));
  }
  EXPECT_FALSE(frame([] { GfxText(0, 0, "7", 0xFFFFFF); }));
  for (int x = 0; x < 12; ++x) {
    seven.push_back(GfxReadPresentedPixel(x, 8));
  }
  EXPECT_NE(one, seven);
}

// Without a clear a frame draws on the last one: the same translucent
// rectangle twice is darker, not the same.
TEST_F(UnchangedFrames, AFrameDrawnOnTheLastOneIsNeverSkipped) {
  auto veil = [] {
    GfxSetBlend(1, 128);
    GfxFillRect(0, 0, 10, 10, 0xFFFFFF, true);
    GfxSetBlend(0, 0);
  };
  frame([] {});
  frame(veil, false);
  Colour once = GfxReadPresentedPixel(5, 5);
  EXPECT_FALSE(frame(veil, false));
  EXPECT_NE(GfxReadPresentedPixel(5, 5), once);
}

// After SysEnd the same handle may name another picture.
TEST_F(UnchangedFrames, APictureLoadedAfterARestartIsDrawnAgain) {
  SysEnd();
  ASSERT_EQ(SysInit(), 0);
  int first = GfxLoadImage(fixture("quad.png"));
  frame([&] { GfxDraw(10, 10, first, false); });
  ASSERT_TRUE(frame([&] { GfxDraw(10, 10, first, false); }));
  ASSERT_EQ(GfxReadPresentedPixel(10, 10), red);
  SysEnd();
  ASSERT_EQ(SysInit(), 0);
  ASSERT_EQ(GfxLoadImage(fixture("alpha.png")), first);
  frame([&] { GfxDraw(10, 10, first, false); });
  EXPECT_NE(GfxReadPresentedPixel(10, 10), red)
      << "handle " << first << " names another picture now";
}

TEST_F(UnchangedFrames, ReadsMidFrameSeeTheDrawsSoFar) {
  frame([&] { GfxDraw(10, 10, quad, false); });
  GfxClear();
  GfxDraw(10, 10, quad, false);
  EXPECT_EQ(GfxReadPixel(10, 10), red);
  GfxFillRect(10, 10, 11, 11, green, true);
  EXPECT_EQ(GfxReadPixel(10, 10), green);
  long long before = GfxUnchangedFramesSkipped();
  GfxPresent();
  EXPECT_EQ(GfxUnchangedFramesSkipped(), before);
  EXPECT_EQ(GfxReadPresentedPixel(10, 10), green);
}

// More draws than the list keeps: the frame is drawn as it comes, whole,
// and never taken for the last one.
TEST_F(UnchangedFrames, AFrameOfMoreDrawsThanTheListHoldsIsDrawnWhole) {
  auto many = [] {
    for (int i = 0; i < 5000; ++i) {
      GfxFillRect(i % 640, 0, i % 640 + 1, 1 + i / 640, GfxRgb(i % 256, 0, 9),
                  true);
    }
  };
  frame(many);
  EXPECT_FALSE(frame(many));
  EXPECT_EQ(GfxReadPresentedPixel(4999 % 640, 0), GfxRgb(4999 % 256, 0, 9));
  EXPECT_EQ(GfxReadPresentedPixel(639, 6), GfxRgb(4479 % 256, 0, 9));
  EXPECT_EQ(GfxReadPresentedPixel(639, 7), 0u);
}

TEST_F(UnchangedFrames, SwitchedOffEveryFrameIsDrawn) {
  GfxSkipUnchangedFrames(false);
  frame([&] { GfxDraw(10, 10, quad, false); });
  EXPECT_FALSE(frame([&] { GfxDraw(10, 10, quad, false); }));
  EXPECT_EQ(GfxReadPresentedPixel(10, 10), red);
  GfxSkipUnchangedFrames(true);
}

}  // namespace
