// Every picture and sound the game loads is there, loads, and has the size
// that the drawing code cuts and stretches.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "headless_fixture.h"
#include "media_files.h"
#include "platform.h"

namespace fs = std::filesystem;

namespace {

// The asset paths are relative, so the tests run inside the shipped game folder. The previous
// folder is put back afterwards, because the working folder belongs to the whole process.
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
  for (const PictureFile& p : pictureFiles) {
    int image = GfxLoadImage(p.path);
    ASSERT_NE(image, -1) << p.path;
    // A width of 0 means the table states no size; such a picture just has to load.
    if (p.width != 0) {
      EXPECT_EQ(GfxImageWidth(image), p.width) << p.path;
      EXPECT_EQ(GfxImageHeight(image), p.height) << p.path;
    }
  }
}

// The pictures cut into cells, as the game cuts them.
TEST_F(ShippedAssets, EveryStripCutsIntoCellsOfItsSize) {
  for (int i = 0; i < pictureCount; ++i) {
    const auto picture = static_cast<GamePicture>(i);
    const PictureFile& p = pictureFile(picture);
    // A count of 0 marks a picture that is not cut into cells.
    if (p.count == 0) {
      continue;
    }
    // loadPictureCells gets a bare pointer, so the buffer must have room for p.count handles
    // beforehand.
    std::vector<int> handles(p.count);
    loadPictureCells(picture, handles.data());
    for (int c = 0; c < p.count; ++c) {
      ASSERT_NE(handles[c], -1) << p.path << " cell " << c;
      EXPECT_EQ(GfxImageWidth(handles[c]), p.cellWidth)
          << p.path << " cell " << c;
      EXPECT_EQ(GfxImageHeight(handles[c]), p.cellHeight)
          << p.path << " cell " << c;
    }
  }
}

TEST_F(ShippedAssets, EverySoundLoads) {
  for (const SoundFile& s : soundFiles) {
    EXPECT_NE(SndLoad(soundPath(s)), -1) << s.name;
  }
}

TEST_F(ShippedAssets, TheGameDataStaysUnder25Megabytes) {
  std::uintmax_t bytes = 0;
  for (const auto& entry : fs::recursive_directory_iterator("GameData")) {
    // Folders are walked as well but have no size to add.
    if (entry.is_regular_file()) {
      bytes += entry.file_size();
    }
  }
  // The limit is 26,214,400 bytes, and a total of exactly that fails.
  EXPECT_LT(bytes, 25u * 1024 * 1024);
}

}  // namespace
