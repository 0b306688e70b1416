/*
 * Draws real text through the platform layer without a window and judges it by the pixels that
 * come back. The font tests read the drawing surface straight after drawing, while the debug text
 * test reads the presented picture, so it has to call GfxPresent first. Blend, brightness and
 * clear colour are global drawing state, which is why the fixture sets them before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless_fixture.h"

namespace {

using Bitmap = std::vector<std::uint32_t>;

// The pixels of one string drawn alone at the top left.
Bitmap drawnAlone(const std::string& text, int font) {
  // Without the clear, the ink of the previous string would stay in the picture and spoil
  // comparisons between two bitmaps.
  GfxClear();
  GfxTextFont(0, 0, text, 0xFFFFFF, font);
  Bitmap b;
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 48; ++x) {
      b.push_back(GfxReadPixel(x, y));
    }
  }
  return b;
}

// Counts every pixel that is not 0, so it relies on the black clear colour set in the fixture.
int inkOf(const Bitmap& b) {
  int ink = 0;
  for (std::uint32_t p : b) {
    ink += p != 0 ? 1 : 0;
  }
  return ink;
}

class Text : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureHeadlessPlatform();
    GfxSetBlend(0, 0);
    GfxSetBright(255, 255, 255);
    GfxSetClearColour(0, 0, 0);
  }
};

TEST_F(Text, FacesResolveToTheIpaFonts) {
  int mincho = GfxCreateFont("ＭＳ 明朝", 30, 15, 0);
  int minchoLatin = GfxCreateFont("MS Mincho", 20, 6, 0);
  ASSERT_NE(mincho, -1);
  EXPECT_NE(GfxFontFile(mincho).find("mincho"), std::string::npos)
      << GfxFontFile(mincho);
  EXPECT_NE(GfxFontFile(minchoLatin).find("mincho"), std::string::npos)
      << GfxFontFile(minchoLatin);
  EXPECT_NE(GfxFontFile(GfxDefaultFont()).find("gothic"), std::string::npos)
      << GfxFontFile(GfxDefaultFont());
  // A face that is not installed falls back to the Gothic default.
  int unknown = GfxCreateFont("No Such Face 123", 16, 6, 0);
  EXPECT_EQ(GfxFontFile(unknown), GfxFontFile(GfxDefaultFont()));
}

TEST_F(Text, JapaneseGlyphsAreDrawnAndDistinct) {
  const int fonts[] = {GfxCreateFont("ＭＳ 明朝", 30, 15, 0),
                       GfxCreateFont("ＭＳ ゴシック", 30, 6, 0)};
  const std::vector<std::string> glyphs = {"夜", "間", "脱", "出"};
  for (int font : fonts) {
    // An unassigned code point shows the font's missing-glyph box.
    Bitmap missing = drawnAlone("\xCD\xB8", font);
    std::vector<Bitmap> drawn;
    for (const std::string& g : glyphs) {
      drawn.push_back(drawnAlone(g, font));
      EXPECT_GT(inkOf(drawn.back()), 40) << g << " in " << GfxFontFile(font);
      EXPECT_NE(drawn.back(), missing) << g << " in " << GfxFontFile(font);
    }
    // Starting at i + 1 compares each pair once, six pairs for four glyphs, and never a glyph with
    // itself.
    for (size_t i = 0; i < drawn.size(); ++i) {
      for (size_t j = i + 1; j < drawn.size(); ++j) {
        EXPECT_NE(drawn[i], drawn[j]) << glyphs[i] << " and " << glyphs[j];
      }
    }
  }
  EXPECT_NE(drawnAlone("夜", fonts[0]), drawnAlone("夜", fonts[1]))
      << "Mincho and Gothic look the same";
}

TEST_F(Text, BrightnessAndColourReachTheInk) {
  GfxSetBright(255, 0, 0);
  Bitmap b = drawnAlone("出", GfxDefaultFont());
  // Put back before the checks, since brightness is global and would tint later drawing.
  GfxSetBright(255, 255, 255);
  int redInk = 0;
  for (std::uint32_t p : b) {
    // White text at brightness (255, 0, 0) keeps only its red part: 0xFF0000 masked with 0x00FFFF
    // is 0.
    EXPECT_EQ(p & 0x00FFFFu, 0u);
    redInk += (p >> 16) > 128 ? 1 : 0;
  }
  EXPECT_GT(redInk, 10);
}

TEST_F(Text, DebugTextShowsAtEveryPresentUntilCleared) {
  auto inkTopLeft = [] {
    int ink = 0;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 80; ++x) {
        ink += GfxReadPresentedPixel(x, y) != 0 ? 1 : 0;
      }
    }
    return ink;
  };
  DbgClear();
  DbgPrintf("Now Loading...");
  GfxClear();
  GfxPresent();
  EXPECT_GT(inkTopLeft(), 20);
  GfxSetBright(0, 0, 0);  // the debug text is not darkened
  GfxClear();
  GfxPresent();
  GfxSetBright(255, 255, 255);
  EXPECT_GT(inkTopLeft(), 20);
  DbgClear();
  GfxClear();
  // The check reads the presented picture, so clearing the debug text shows only after another
  // present.
  GfxPresent();
  EXPECT_EQ(inkTopLeft(), 0);
}

}  // namespace
