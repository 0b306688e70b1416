#include "media_files.h"

#include <vector>

#include "platform.h"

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
    {"GameData\\Picture\\yajirusi.png", 44, 9, 4, 4, 1, 11, 9},
    {"GameData\\Picture\\hikari.png", 44, 9, 4, 4, 1, 11, 9},
    {"GameData\\Picture\\yajirusi_d.png", 44, 11, 4, 4, 1, 11, 11},
    {"GameData\\Picture\\text_window.png", 640, 100, 0, 0, 0, 0, 0},
    {"GameData\\Picture\\kokmknb.png", 270, 300, 0, 0, 0, 0, 0},
    {"GameData\\Picture\\tatie1.png", 220, 250, 0, 0, 0, 0, 0},
    {"GameData\\Picture\\black.png", 640, 480, 0, 0, 0, 0, 0},
    {"GameData\\Picture\\bakuhatu_haikei.png", 640, 480, 0, 0, 0, 0, 0},
    {"GameData\\Picture\\bakuhatu_anime.png", 576, 432, 12, 4, 3, 144, 144},
    {"GameData\\Picture\\bakuhatu_tama.png", 0, 0, 0, 0, 0, 0, 0},
    {"GameData\\CharChip\\syujinnko_tsumugi.png", 60, 136, 12, 3, 4, 20, 34},
    {"GameData\\CharChip\\keibiin.png", 120, 224, 12, 3, 4, 40, 56},
    {"GameData\\MapChip\\dhfiu.png", 384, 448, 168, 12, 14, 32, 32},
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
    if (pictureFiles[i].count == 0) {
      loadPicture(picture);
    } else {
      std::vector<int> cells(static_cast<size_t>(pictureFiles[i].count));
      loadPictureCells(picture, cells.data());
    }
  }
}

namespace {

constexpr int unchanged = 255;
constexpr int music = 200;

}  // namespace

const SoundFile soundFiles[soundCount] = {
    {"detected", true, 220, -1},
    {"step", true, 220, -1},
    {"ok", true, unchanged, -1},
    {"select", true, unchanged, -1},
    {"cancel", true, unchanged, -1},
    {"item", true, unchanged, -1},
    {"pause_start", true, unchanged, -1},
    {"pause_end", true, unchanged, -1},
    {"door", true, unchanged, -1},
    {"roofstep", true, 220, -1},
    {"stairs", true, unchanged, -1},
    {"taihou", true, unchanged, -1},
    {"tsumugi", true, unchanged, -1},
    {"metarugia", true, unchanged, -1},
    {"op", false, music, 21184},
    // Game over starts again from its very beginning.
    {"game over", false, music, -1},
    {"pressure", false, music, 19872},
    {"play", false, music, 26689},
    {"greeting", false, music, 56162},
    {"result", false, music, 18519},
    {"rooftop", false, music, 24392},
    {"death", false, music, 16555},
    // The two tracks only the sound settings offer.
    {"celeste", false, 240, 16175},
    {"jazz", false, 220, 20712},
};

std::string soundPath(const SoundFile& sound) {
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
  if (s.loopStartMs >= 0) {
    SndSetLoopStart(s.loopStartMs, handle);
  }
  return handle;
}
