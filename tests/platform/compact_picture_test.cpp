// Pictures held compact (palette and indices) draw exactly as the same
// pictures held plain, through every draw the renderer has, on both paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "colour_bands.h"
#include "headless_fixture.h"

namespace {

struct DrawCase {
  const char* name;
  int mode, amount;
  bool transparent;
  int r, g, b;
  int x1, y1, x2, y2;  // x2 < 0: the picture's own size from (x1, y1)
};

const DrawCase drawCases[] = {
    {"own size", 0, 0, false, 255, 255, 255, 3, 4, -1, 0},
    {"own size, transparent", 0, 0, true, 255, 255, 255, -7, 5, -1, 0},
    {"own size at night", 0, 0, true, 130, 130, 130, 20, 20, -1, 0},
    {"coloured brightness", 0, 0, true, 255, 90, 10, 0, 0, -1, 0},
    {"stretched", 0, 0, true, 255, 255, 255, 10, 10, 600, 300},
    {"shrunk and mirrored", 0, 0, true, 200, 200, 200, 300, 400, 20, 30},
    {"additive", 2, 250, true, 130, 130, 130, 100, 90, 30, 160},
    {"additive without alpha", 2, 128, false, 200, 200, 200, 0, 0, 170, 330},
    {"blend mode 1", 1, 100, true, 200, 200, 200, 60, 10, 390, 250},
    {"blend mode 1 without alpha", 1, 77, false, 255, 255, 255, 61, 11, -1, 0},
    {"over every edge", 0, 0, true, 130, 130, 130, -5, -7, 700, 500},
};

// The frame after drawing the picture as the case says, four frames running
// (from the third on, the fast paths draw from a prepared copy).
std::vector<std::uint32_t> drawn(int picture, const DrawCase& c, bool fast) {
  GfxUseFastPaths(fast);
  for (int frame = 0; frame < 4; ++frame) {
    drawBands();
    GfxSetBlend(c.mode, c.amount);
    GfxSetBright(c.r, c.g, c.b);
    if (c.x2 < 0) {
      GfxDraw(c.x1, c.y1, picture, c.transparent);
    } else {
      GfxDrawStretched(c.x1, c.y1, c.x2, c.y2, picture, c.transparent);
    }
    GfxPresent();
  }
  GfxUseFastPaths(true);
  GfxSetBlend(0, 0);
  GfxSetBright(255, 255, 255);
  const std::uint32_t* frame = GfxPresentedFrame();
  return std::vector<std::uint32_t>(frame, frame + screenWidth * screenHeight);
}

// Every case on both paths draws the compact picture as the plain one.
void expectSameDraws(int compact, int plain, const std::string& what) {
  for (const DrawCase& c : drawCases) {
    for (bool fast : {false, true}) {
      std::vector<std::uint32_t> a = drawn(compact, c, fast);
      std::vector<std::uint32_t> b = drawn(plain, c, fast);
      auto differs = std::mismatch(a.begin(), a.end(), b.begin());
      if (differs.first != a.end()) {
        long at = differs.first - a.begin();
        ADD_FAILURE() << what << ", " << c.name << (fast ? ", fast" : ", plain")
                      << " path: pixel " << at % screenWidth << ","
                      << at / screenWidth << " compact " << std::hex
                      << *differs.first << " plain " << *differs.second;
      }
    }
  }
}

// A made picture, in the form asked; its handle.
int added(int width, int height, std::uint32_t (*colour)(int x, int y),
          bool compact) {
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      pixels.push_back(colour(x, y));
    }
  }
  GfxUseCompactPictures(compact);
  int handle = GfxAddPicture(width, height, pixels);
  GfxUseCompactPictures(true);
  return handle;
}

class CompactPicture : public ::testing::Test {
 protected:
  // Pictures loaded before the first frame are compacted only after it.
  void SetUp() override {
    ensureHeadlessPlatform();
    GfxPresent();
  }
};

// Every shipped picture: compacted it holds the pixels its file decodes
// to, and it draws, and inverted draws, as the plain one does.
TEST_F(CompactPicture, EveryShippedPictureDrawsAsItsPlainForm) {
  int compacted = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(
           shippedGameDir() + "/GameData")) {
    if (entry.path().extension() != ".png") {
      continue;
    }
    const std::string path = entry.path().string();
    SCOPED_TRACE(path);
    GfxUseCompactPictures(false);
    int plain = GfxLoadImage(path);
    GfxUseCompactPictures(true);
    int handle = GfxLoadImage(path);
    ASSERT_NE(handle, -1);
    ASSERT_EQ(GfxPictureBytes(plain),
              4L * GfxImageWidth(plain) * GfxImageHeight(plain));
    compacted += GfxPictureBytes(handle) < GfxPictureBytes(plain) ? 1 : 0;
    expectSameDraws(handle, plain, path);
    expectSameDraws(GfxInvert(handle), GfxInvert(plain), path + " inverted");
  }
  EXPECT_GT(compacted, 10);
}

// The edges of the compact form: a byte an index up to 256 colours, two
// beyond, plain beyond 65536 and below 128 x 128 pixels; runs where they
// are smaller, longer than a run can be and of two-byte indices; one
// colour (an opaque one is drawn as a fill); partial alpha; the widest
// picture; each drawn and inverted as its plain form.
TEST_F(CompactPicture, EdgesOfTheFormDrawAsThePlainForm) {
  enum class Form { Plain, Index, Runs };
  struct Edge {
    const char* name;
    int width, height;
    std::uint32_t (*colour)(int x, int y);
    Form form;
  };
  const Edge edges[] = {
      {"256 colours", 128, 128,
       [](int x, int y) {
         return 0xFF000000u | ((x + y * 128) % 256) * 0x010101u;
       },
       Form::Index},
      {"257 colours", 128, 128,
       [](int x, int y) {
         return 0xFF000000u | ((x + y * 128) % 257) * 0x000103u;
       },
       Form::Index},
      {"partial alpha", 200, 150,
       [](int x, int y) {
         return (static_cast<std::uint32_t>((x * 7 + y) % 16 * 17) << 24) |
                ((x / 8) % 16) * 0x100F01u;
       },
       Form::Index},
      {"more than 65536 colours", 400, 300,
       [](int x, int y) {
         return 0xFF000000u | static_cast<std::uint32_t>(y * 400 + x);
       },
       Form::Plain},
      {"1 x 1", 1, 1, [](int, int) { return 0x80FF8040u; }, Form::Plain},
      {"4096 wide", 4096, 4,
       [](int x, int y) {
         return (x % 3 == 0 ? 0u : 0xFF000000u) | ((x + y) % 1000) * 0x000407u;
       },
       Form::Index},
      {"runs longer than 255, 4096 wide", 4096, 8,
       [](int x, int y) {
         return (x < 700 ? 0u : 0xFF000000u) | ((x / 1000 + y) % 5) * 0x3F2F1Fu;
       },
       Form::Runs},
      {"runs of two-byte indices, partial alpha", 640, 100,
       [](int x, int y) {
         return (static_cast<std::uint32_t>((x / 64) * 25) << 24) |
                static_cast<std::uint32_t>((x / 2 + y) % 300) * 0x000305u;
       },
       Form::Runs},
      {"one opaque colour", 300, 200, [](int, int) { return 0xFF80C040u; },
       Form::Runs},
      {"one colour, half transparent", 300, 200,
       [](int, int) { return 0x8080C040u; }, Form::Runs},
  };
  for (const Edge& e : edges) {
    SCOPED_TRACE(e.name);
    int handle = added(e.width, e.height, e.colour, true);
    int plain = added(e.width, e.height, e.colour, false);
    std::set<std::uint32_t> colours;
    for (int y = 0; y < e.height; ++y) {
      for (int x = 0; x < e.width; ++x) {
        colours.insert(e.colour(x, y));
      }
    }
    const long pixels = static_cast<long>(e.width) * e.height;
    const long indexed = static_cast<long>(colours.size()) * 4 +
                         pixels * (colours.size() <= 256 ? 1 : 2);
    const long bytes = GfxPictureBytes(handle);
    EXPECT_EQ(GfxPictureBytes(plain), pixels * 4);
    switch (e.form) {
      case Form::Plain:
        EXPECT_EQ(bytes, pixels * 4);
        break;
      case Form::Index:
        EXPECT_EQ(bytes, indexed);
        break;
      case Form::Runs:
        EXPECT_LT(bytes, indexed);
        break;
    }
    expectSameDraws(handle, plain, e.name);
    int inverted = GfxInvert(handle);
    EXPECT_EQ(GfxPictureBytes(inverted), bytes);
    expectSameDraws(inverted, GfxInvert(plain),
                    std::string(e.name) + " inverted");
  }
}

}  // namespace
