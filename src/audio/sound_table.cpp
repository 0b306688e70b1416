/*
 * Loads the effects and musics into the shared sounds table, then plays, stops and names them by
 * handle. loadSounds must run first: the other functions work on the handles it stores, and -1
 * stands for a slot that holds none. Music goes through startMusic, which stops the other musics
 * before looping the new one, while playOnce leaves whatever is sounding alone. Event scripts
 * reach both ways by number through playEventSound.
 */
#include "sound_table.h"

#include <utility>

#include "media_files.h"
#include "platform.h"
#include "run_state.h"

namespace {

constexpr int playModeOnce = 1;
constexpr int playModeLooped = 3;

void loadEffects() {
  sounds.detected = loadSound(GameSound::Detected);
  sounds.step = loadSound(GameSound::Step);
  sounds.ok = loadSound(GameSound::Ok);
  sounds.select = loadSound(GameSound::Select);
  sounds.cancel = loadSound(GameSound::Cancel);
  sounds.item = loadSound(GameSound::Item);
  sounds.pauseStart = loadSound(GameSound::PauseStart);
  sounds.pauseEnd = loadSound(GameSound::PauseEnd);
  sounds.door = loadSound(GameSound::Door);
  sounds.roofstep = loadSound(GameSound::Roofstep);
  sounds.stairs = loadSound(GameSound::Stairs);
  sounds.taihou = loadSound(GameSound::Taihou);
  sounds.tsumugi = loadSound(GameSound::Tsumugi);
  sounds.metarugia = loadSound(GameSound::Metarugia);
}

// The load order of the music slots is fixed: it decides the handles, and
// so the traces of recorded runs.
void loadMusicSlots() {
  sounds.op = loadSound(GameSound::Op);
  sounds.gameOver = loadSound(GameSound::GameOver);
  sounds.pressure = loadSound(GameSound::Pressure);
  sounds.playMusic = loadSound(GameSound::Play);
  sounds.greeting = loadSound(GameSound::Greeting);
  sounds.result = loadSound(GameSound::Result);
  sounds.rooftop = loadSound(GameSound::Rooftop);
  sounds.death = loadSound(GameSound::Death);
  // A second copy of the handle, which stays as loaded even if playMusic is later pointed at
  // another track. soundIdentifier matches Play against this copy.
  sounds.playTrack = sounds.playMusic;
}

// Both vectors grow together, so one index gives a track's handle and its name; soundIdentifier
// relies on that.
void addToMusicList(int handle, GameSound sound) {
  sounds.musicHandles.push_back(handle);
  sounds.musicNames.push_back(soundFile(sound).name);
}

// Clearing first keeps a second load from doubling the tracks. Play goes in at index 0, the value
// loadSounds gives chosenMusicIndex, followed by celeste at 1 and jazz at 2.
void loadMusicList() {
  sounds.musicHandles.clear();
  sounds.musicNames.clear();
  addToMusicList(sounds.playMusic, GameSound::Play);
  addToMusicList(loadSound(GameSound::Celeste), GameSound::Celeste);
  addToMusicList(loadSound(GameSound::Jazz), GameSound::Jazz);
}

}  // namespace

void loadSounds() {
  sounds.chosenMusicIndex = 0;
  sounds.musicCursor = 0;
  loadEffects();
  // Must come before loadMusicList, which puts the handle in playMusic into the list instead of
  // loading that track again.
  loadMusicSlots();
  loadMusicList();
}

void stopAllMusic() {
  const int slots[] = {sounds.playMusic, sounds.gameOver, sounds.op,
                       sounds.result,    sounds.pressure, sounds.rooftop,
                       sounds.greeting,  sounds.death};
  for (int handle : slots) {
    SndStop(handle);
  }
  // celeste and jazz have no slot of their own, so stopping the slots alone could leave one of
  // them playing.
  for (int handle : sounds.musicHandles) {
    SndStop(handle);
  }
}

void findPlayingMusic() {
  // The last playing one in this order wins; result is never asked.
  const int order[] = {sounds.pressure, sounds.playMusic, sounds.rooftop,
                       sounds.op,       sounds.gameOver,  sounds.death,
                       sounds.greeting};
  for (int handle : order) {
    // With op and rooftop both playing, op is recorded, as it stands later in the order. When none
    // plays, lastPlayingMusic keeps its earlier value.
    if (handle != -1 && SndIsPlaying(handle) != 0) {
      sounds.lastPlayingMusic = handle;
    }
  }
}

void startMusic(int handle) {
  stopAllMusic();
  SndPlay(handle, playModeLooped);
}

void playOnce(int handle) { SndPlay(handle, playModeOnce); }

int titleMusic() {
  switch (runState.gameMode) {
    case GameMode::Death:
      return sounds.death;
    case GameMode::Extra:
      return sounds.pressure;
    case GameMode::Normal:
      break;
  }
  return sounds.op;
}

// Numbers 5 to 7 replace the music, -1 silences it, and the rest play one effect over it: sound(3)
// plays item once. A number outside the range, such as 9, does nothing.
void playEventSound(int number) {
  switch (number) {
    case -1:
      stopAllMusic();
      break;
    case 0:
      playOnce(sounds.stairs);
      break;
    case 1:
      playOnce(sounds.door);
      break;
    case 2:
      playOnce(sounds.select);
      break;
    case 3:
      playOnce(sounds.item);
      break;
    case 4:
      playOnce(sounds.ok);
      break;
    case 5:
      startMusic(sounds.rooftop);
      break;
    case 6:
      startMusic(sounds.pressure);
      break;
    case 7:
      startMusic(sounds.playMusic);
      break;
    case 8:
      playOnce(sounds.metarugia);
      break;
    default:
      break;
  }
}

const char* soundIdentifier(int handle) {
  if (handle == -1) {
    return nullptr;
  }
  // Built anew on each call, so it holds the current handles. The first match wins.
  const std::pair<int, GameSound> named[] = {
      {sounds.detected, GameSound::Detected},
      {sounds.step, GameSound::Step},
      {sounds.ok, GameSound::Ok},
      {sounds.select, GameSound::Select},
      {sounds.cancel, GameSound::Cancel},
      {sounds.item, GameSound::Item},
      {sounds.pauseStart, GameSound::PauseStart},
      {sounds.pauseEnd, GameSound::PauseEnd},
      {sounds.door, GameSound::Door},
      {sounds.roofstep, GameSound::Roofstep},
      {sounds.stairs, GameSound::Stairs},
      {sounds.taihou, GameSound::Taihou},
      {sounds.tsumugi, GameSound::Tsumugi},
      {sounds.metarugia, GameSound::Metarugia},
      {sounds.op, GameSound::Op},
      {sounds.greeting, GameSound::Greeting},
      {sounds.playTrack, GameSound::Play},
      {sounds.rooftop, GameSound::Rooftop},
      {sounds.pressure, GameSound::Pressure},
      {sounds.death, GameSound::Death},
      {sounds.gameOver, GameSound::GameOver},
      {sounds.result, GameSound::Result},
  };
  for (const auto& [h, sound] : named) {
    if (h == handle) {
      return soundFile(sound).name;
    }
  }
  // celeste and jazz exist only in the music list.
  for (size_t i = 0; i < sounds.musicHandles.size(); ++i) {
    if (sounds.musicHandles[i] == handle) {
      // The pointer belongs to the string in musicNames and is good only until the list is loaded
      // again.
      return sounds.musicNames[i].c_str();
    }
  }
  return nullptr;
}
