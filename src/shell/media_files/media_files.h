// Every picture and sound the game loads, with what the code that draws or
// plays it relies on. The loaders take their files from here, the data
// checker reports the missing ones and the shipped-assets test loads each.
#pragma once

#include <string>

enum class GamePicture {
  ResultScreen,
  RankIn,
  TitleNormal,
  TitleDeath,  // the Extra mode shows it inverted
  GameOver,
  SchoolMap,
  Sky,
  StaminaBar,
  StaminaFrame,
  Floor1F,
  Floor2F,
  Floor3F,
  FloorRoof,
  ConeSideways,
  ConeUpright,
  GuideArrow,
  NoteSparkle,
  FloorArrow,
  TextWindow,
  PortraitA,
  PortraitB,
  Black,
  ExplosionBackground,
  Explosion,
  Cannonball,
  Heroine,
  Guard,
  ChipSheet,
  Count
};

struct PictureFile {
  const char* path;
  // The size the drawing relies on (0: any); for a picture cut into cells,
  // the area the cells are cut from, worked out from them.
  int width;
  int height;
  // A picture cut into cells: count cells of cellWidth x cellHeight, row by
  // row, columns to a row. count 0: the picture is drawn whole.
  int count;
  int columns;
  int rows;
  int cellWidth;
  int cellHeight;
};

constexpr int pictureCount = static_cast<int>(GamePicture::Count);
extern const PictureFile pictureFiles[pictureCount];

inline const PictureFile& pictureFile(GamePicture picture) {
  return pictureFiles[static_cast<int>(picture)];
}

// The picture's image handle, -1 when it cannot be loaded.
int loadPicture(GamePicture picture);
// The picture cut into its cells, one handle each (all -1 when it cannot be
// loaded); cells holds count handles.
void loadPictureCells(GamePicture picture, int* cells);
// Loads every picture of the table once, at start-up: a picture the Parts
// load later (the cannon's, on the first frame of its sequence) is then
// decoded before the first frame, and found missing there with its line if
// it cannot be drawn; its later load shares the picture and costs no frame
// its time. The handles made here are not kept.
void loadEveryPictureAhead();

// In the order the game loads them, which decides the handles.
enum class GameSound {
  Detected,
  Step,
  Ok,
  Select,
  Cancel,
  Item,
  PauseStart,
  PauseEnd,
  Door,
  Roofstep,
  Stairs,
  Taihou,
  Tsumugi,
  Metarugia,
  Op,
  GameOver,
  Pressure,
  Play,
  Greeting,
  Result,
  Rooftop,
  Death,
  Celeste,
  Jazz,
  Count
};

// The one list of the game's sounds: the sound table is indexed by
// GameSound and takes everything else it knows of a sound from here.
struct SoundFile {
  const char* name;  // the file's stem, and the sound's name in the trace
  bool effect;       // an effect in Sound\se, else music in Sound
  int volume;        // 0..255; 255 leaves the sound as it is
  int loopStartMs;   // where a looped play starts again; -1: at the start
  bool offered;      // a track of the sound settings' list, in this order
  // Music the pause remembers: of two playing, the higher rank is the one
  // resumed (0: never asked).
  int pauseRank;
};

constexpr int soundCount = static_cast<int>(GameSound::Count);
extern const SoundFile soundFiles[soundCount];

inline const SoundFile& soundFile(GameSound sound) {
  return soundFiles[static_cast<int>(sound)];
}

std::string soundPath(const SoundFile& sound);
// The sound's handle with its volume and loop start set, -1 when it cannot
// be loaded.
int loadSound(GameSound sound);
