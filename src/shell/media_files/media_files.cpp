/*
 * Holds the tables of picture and sound files and turns their rows into platform handles. Each
 * table is indexed by the value of its enum, so rows and enum entries must be added, moved or
 * removed together. A picture row with count 0 is loaded whole and one with cells gives a handle
 * per cell, a rule loadEveryPictureAhead follows for the full table. loadSound builds the path
 * from the row, then applies only the settings the row asks for.
 */
#include "media_files.h"

#include <vector>

#include "platform.h"

namespace {

// A picture cut into cells needs exactly the area the cells are cut from:
// count cells row by row, columns to a row.
constexpr PictureFile cut(const char* path, int count, int columns, int rows,
                          int cellWidth, int cellHeight) {
  // Rounds up, so a last row that is only partly filled still counts: 168 cells in 12 columns give
  // (168 + 11) / 12 = 14 rows, and at 32 pixels a cell the area is 384 x 448. With fewer cells
  // than columns the width covers just those cells. columns must not be 0.
  int cellRows = (count + columns - 1) / columns;
  return {path,
          (count < columns ? count : columns) * cellWidth,
          cellRows * cellHeight,
          count,
          columns,
          rows,
          cellWidth,
          cellHeight};
}

}  // namespace

// In GamePicture order. A row too few still compiles and leaves the last path null, while a row in
// the wrong place gives another picture's file.
const PictureFile pictureFiles[pictureCount] = {
    {"GameData\\Picture\\リザルト画面.png", 640, 480, 0, 0, 0, 0, 0},
    {"GameData\\Picture\\rankin.png", 640, 480, 0, 0, 0, 0, 0},
    {"GameData\\Picture\\nomal_big.png", 640, 480, 0, 0, 0, 0, 0},
    {"GameData\\Picture\\death_big.png", 640, 480, 0, 0, 0, 0, 0},
    {"GameData\\Picture\\GameOverv2.png", 640, 480, 0, 0, 0, 0, 0},
    {"GameData\\Picture\\school_map.png", 640, 480, 0, 0, 0, 0, 0},
    {"GameData\\Picture\\enkei(kari).png", 660, 500, 0, 0, 0, 0, 0},
    {"GameData\\Picture\\stamina_bar.png", 93, 17, 0, 0, 0, 0, 0},
    {"GameData\\Picture\\stamina_frame.png", 101, 33, 0, 0, 0, 0, 0},
    {"GameData\\Picture\\1F.png", 64, 32, 0, 0, 0, 0, 0},
    {"GameData\\Picture\\2F.png", 64, 32, 0, 0, 0, 0, 0},
    {"GameData\\Picture\\3F.png", 64, 32, 0, 0, 0, 0, 0},
    {"GameData\\Picture\\R.png", 64, 32, 0, 0, 0, 0, 0},
    {"GameData\\Picture\\light.png", 0, 0, 0, 0, 0, 0, 0},
    {"GameData\\Picture\\light_y.png", 0, 0, 0, 0, 0, 0, 0},
    cut("GameData\\Picture\\yajirusi.png", 4, 4, 1, 11, 9),
    cut("GameData\\Picture\\hikari.png", 4, 4, 1, 11, 9),
    cut("GameData\\Picture\\yajirusi_d.png", 4, 4, 1, 11, 11),
    {"GameData\\Picture\\text_window.png", 640, 100, 0, 0, 0, 0, 0},
    {"GameData\\Picture\\kokmknb.png", 270, 300, 0, 0, 0, 0, 0},
    {"GameData\\Picture\\tatie1.png", 220, 250, 0, 0, 0, 0, 0},
    {"GameData\\Picture\\black.png", 640, 480, 0, 0, 0, 0, 0},
    {"GameData\\Picture\\bakuhatu_haikei.png", 640, 480, 0, 0, 0, 0, 0},
    cut("GameData\\Picture\\bakuhatu_anime.png", 12, 4, 3, 144, 144),
    {"GameData\\Picture\\bakuhatu_tama.png", 0, 0, 0, 0, 0, 0, 0},
    cut("GameData\\CharChip\\syujinnko_tsumugi.png", 12, 3, 4, 20, 34),
    cut("GameData\\CharChip\\keibiin.png", 12, 3, 4, 40, 56),
    cut("GameData\\MapChip\\dhfiu.png", 168, 12, 14, 32, 32),
};

int loadPicture(GamePicture picture) {
  return GfxLoadImage(pictureFile(picture).path);
}

void loadPictureCells(GamePicture picture, int* cells) {
  const PictureFile& p = pictureFile(picture);
  GfxLoadStrip(p.path, p.count, p.columns, p.rows, p.cellWidth, p.cellHeight,
               cells);
}

void loadEveryPictureAhead() {
  for (int i = 0; i < pictureCount; ++i) {
    const auto picture = static_cast<GamePicture>(i);
    // count is also the switch between the two loaders, so a picture meant to be cut must not have
    // 0 here.
    if (pictureFiles[i].count == 0) {
      loadPicture(picture);
    } else {
      // loadPictureCells writes count handles through the bare pointer, so the vector has to be
      // that long before the call.
      std::vector<int> cells(static_cast<size_t>(pictureFiles[i].count));
      loadPictureCells(picture, cells.data());
    }
  }
}

namespace {

constexpr int unchanged = 255;
// Shared by the music rows except the last two, which carry 240 and 220 of their own.
constexpr int music = 200;

}  // namespace

// name, effect, volume, loop start, offered, pause rank; in GameSound order.
const SoundFile soundFiles[soundCount] = {
    {"detected", true, 220, -1, false, 0},
    {"step", true, 220, -1, false, 0},
    {"ok", true, unchanged, -1, false, 0},
    {"select", true, unchanged, -1, false, 0},
    {"cancel", true, unchanged, -1, false, 0},
    {"item", true, unchanged, -1, false, 0},
    {"pause_start", true, unchanged, -1, false, 0},
    {"pause_end", true, unchanged, -1, false, 0},
    {"door", true, unchanged, -1, false, 0},
    {"roofstep", true, 220, -1, false, 0},
    {"stairs", true, unchanged, -1, false, 0},
    {"taihou", true, unchanged, -1, false, 0},
    {"tsumugi", true, unchanged, -1, false, 0},
    {"metarugia", true, unchanged, -1, false, 0},
    {"op", false, music, 21184, false, 4},
    // Game over starts again from its very beginning.
    {"game over", false, music, -1, false, 5},
    {"pressure", false, music, 19872, false, 1},
    {"play", false, music, 26689, true, 2},
    {"greeting", false, music, 56162, false, 7},
    // The pause never asks for the result music.
    {"result", false, music, 18519, false, 0},
    {"rooftop", false, music, 24392, false, 3},
    {"death", false, music, 16555, false, 6},
    // The two tracks only the sound settings offer.
    {"celeste", false, 240, 16175, true, 0},
    {"jazz", false, 220, 20712, true, 0},
};

std::string soundPath(const SoundFile& sound) {
  // The first operand has to be a std::string, since two plain character pointers cannot be added.
  // The row "step" becomes GameData\Sound\se\step.ogg, and "op" becomes GameData\Sound\op.ogg.
  return std::string(sound.effect ? "GameData\\Sound\\se\\"
                                  : "GameData\\Sound\\") +
         sound.name + ".ogg";
}

int loadSound(GameSound sound) {
  const SoundFile& s = soundFile(sound);
  int handle = SndLoad(soundPath(s));
  if (s.volume != unchanged) {
    SndSetVolume(s.volume, handle);
  }
  // 0 would count as a real loop start, so a sound without one needs a negative number. The "op"
  // row, for example, sets 21184 milliseconds.
  if (s.loopStartMs >= 0) {
    SndSetLoopStart(s.loopStartMs, handle);
  }
  return handle;
}
