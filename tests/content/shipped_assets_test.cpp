// Every picture and sound the game loads is there, loads, and has the size
// that the drawing code cuts and stretches.
#include <gtest/gtest.h>

#include <filesystem>

#include "headless_fixture.h"

namespace fs = std::filesystem;

namespace {

struct Picture {
  const char* path;
  int width;  // 0: any size
  int height;
};

const Picture pictures[] = {
    {"GameData/MapChip/dhfiu.png", 384, 448},
    {"GameData/CharChip/syujinnko_tsumugi.png", 60, 136},
    {"GameData/CharChip/keibiin.png", 120, 224},
    {"GameData/Picture/light.png", 0, 0},
    {"GameData/Picture/light_y.png", 0, 0},
    {"GameData/Picture/yajirusi.png", 44, 9},
    {"GameData/Picture/hikari.png", 44, 9},
    {"GameData/Picture/yajirusi_d.png", 44, 11},
    {"GameData/Picture/stamina_frame.png", 101, 33},
    {"GameData/Picture/stamina_bar.png", 93, 17},
    {"GameData/Picture/1F.png", 64, 32},
    {"GameData/Picture/2F.png", 64, 32},
    {"GameData/Picture/3F.png", 64, 32},
    {"GameData/Picture/R.png", 64, 32},
    {"GameData/Picture/enkei(kari).png", 660, 500},
    {"GameData/Picture/nomal_big.png", 640, 480},
    {"GameData/Picture/death_big.png", 640, 480},
    {"GameData/Picture/GameOverv2.png", 640, 480},
    {"GameData/Picture/school_map.png", 640, 480},
    {"GameData/Picture/リザルト画面.png", 640, 480},
    {"GameData/Picture/rankin.png", 640, 480},
    {"GameData/Picture/black.png", 640, 480},
    {"GameData/Picture/bakuhatu_haikei.png", 640, 480},
    {"GameData/Picture/text_window.png", 640, 100},
    {"GameData/Picture/tatie1.png", 220, 250},
    {"GameData/Picture/kokmknb.png", 270, 300},
    {"GameData/Picture/bakuhatu_anime.png", 576, 432},
    {"GameData/Picture/bakuhatu_tama.png", 0, 0},
};

// The strips as the game cuts them: count, columns, rows, cell size.
struct Strip {
  const char* path;
  int count, columns, rows, cellW, cellH;
};

const Strip strips[] = {
    {"GameData/MapChip/dhfiu.png", 168, 12, 14, 32, 32},
    {"GameData/CharChip/syujinnko_tsumugi.png", 12, 3, 4, 20, 34},
    {"GameData/CharChip/keibiin.png", 12, 3, 4, 40, 56},
    {"GameData/Picture/yajirusi.png", 4, 4, 1, 11, 9},
    {"GameData/Picture/hikari.png", 4, 4, 1, 11, 9},
    {"GameData/Picture/yajirusi_d.png", 4, 4, 1, 11, 11},
    {"GameData/Picture/bakuhatu_anime.png", 12, 4, 3, 144, 144},
};

const char* const soundFiles[] = {
    "detected", "step",        "ok",        "select",    "cancel",
    "item",     "pause_start", "pause_end", "door",      "roofstep",
    "stairs",   "taihou",      "tsumugi",   "metarugia",
};

const char* const musicFiles[] = {
    "op",    "greeting",  "play",   "rooftop", "pressure",
    "death", "game over", "result", "celeste", "jazz"};

class ShippedAssets : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureHeadlessPlatform();
    previous_ = fs::current_path();
    fs::current_path(shippedGameDir());
  }
  void TearDown() override { fs::current_path(previous_); }

 private:
  fs::path previous_;
};

TEST_F(ShippedAssets, EveryPictureLoadsAtItsSize) {
  for (const Picture& p : pictures) {
    int image = GfxLoadImage(p.path);
    ASSERT_NE(image, -1) << p.path;
    if (p.width != 0) {
      EXPECT_EQ(GfxImageWidth(image), p.width) << p.path;
      EXPECT_EQ(GfxImageHeight(image), p.height) << p.path;
    }
  }
}

TEST_F(ShippedAssets, EveryStripCutsIntoCellsOfItsSize) {
  for (const Strip& s : strips) {
    int handles[168];
    GfxLoadStrip(s.path, s.count, s.columns, s.rows, s.cellW, s.cellH, handles);
    for (int i = 0; i < s.count; ++i) {
      ASSERT_NE(handles[i], -1) << s.path << " cell " << i;
      EXPECT_EQ(GfxImageWidth(handles[i]), s.cellW) << s.path << " cell " << i;
      EXPECT_EQ(GfxImageHeight(handles[i]), s.cellH) << s.path << " cell " << i;
    }
  }
}

TEST_F(ShippedAssets, EverySoundLoads) {
  for (const char* name : soundFiles) {
    EXPECT_NE(SndLoad(std::string("GameData/Sound/se/") + name + ".ogg"), -1)
        << name;
  }
  for (const char* name : musicFiles) {
    EXPECT_NE(SndLoad(std::string("GameData/Sound/") + name + ".ogg"), -1)
        << name;
  }
}

TEST_F(ShippedAssets, TheGameDataStaysUnder25Megabytes) {
  std::uintmax_t bytes = 0;
  for (const auto& entry : fs::recursive_directory_iterator("GameData")) {
    if (entry.is_regular_file()) {
      bytes += entry.file_size();
    }
  }
  EXPECT_LT(bytes, 25u * 1024 * 1024);
}

}  // namespace
