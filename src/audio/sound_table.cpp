#include "sound_table.h"

#include <utility>

#include "platform.h"
#include "run_state.h"

namespace {

constexpr int playModeOnce = 1;
constexpr int playModeLooped = 3;
constexpr int unchangedVolume = 255;
constexpr int musicVolume = 200;

int loadEffect(const char* path, int volume) {
  int handle = SndLoad(path);
  if (volume != unchangedVolume) {
    SndSetVolume(volume, handle);
  }
  return handle;
}

int loadMusic(const char* path, int loopStartMs) {
  int handle = SndLoad(path);
  SndSetVolume(musicVolume, handle);
  if (loopStartMs >= 0) {
    SndSetLoopStart(loopStartMs, handle);
  }
  return handle;
}

void loadEffects() {
  sounds.detected = loadEffect("GameData\\Sound\\se\\detected.ogg", 220);
  sounds.step = loadEffect("GameData\\Sound\\se\\step.ogg", 220);
  sounds.ok = loadEffect("GameData\\Sound\\se\\ok.ogg", 255);
  sounds.select = loadEffect("GameData\\Sound\\se\\select.ogg", 255);
  sounds.cancel = loadEffect("GameData\\Sound\\se\\cancel.ogg", 255);
  sounds.item = loadEffect("GameData\\Sound\\se\\item.ogg", 255);
  sounds.pauseStart = loadEffect("GameData\\Sound\\se\\pause_start.ogg", 255);
  sounds.pauseEnd = loadEffect("GameData\\Sound\\se\\pause_end.ogg", 255);
  sounds.door = loadEffect("GameData\\Sound\\se\\door.ogg", 255);
  sounds.roofstep = loadEffect("GameData\\Sound\\se\\roofstep.ogg", 220);
  sounds.stairs = loadEffect("GameData\\Sound\\se\\stairs.ogg", 255);
  sounds.taihou = loadEffect("GameData\\Sound\\se\\taihou.ogg", 255);
  sounds.tsumugi = loadEffect("GameData\\Sound\\se\\tsumugi.ogg", 255);
  sounds.metarugia = loadEffect("GameData\\Sound\\se\\metarugia.ogg", 255);
}

// The load order of the music slots is fixed: it decides the handles, and
// so the traces of recorded runs.
void loadMusicSlots() {
  sounds.op = loadMusic("GameData\\Sound\\op.ogg", 21184);
  // Game over starts again from its very beginning: no loop start.
  sounds.gameOver = loadMusic("GameData\\Sound\\game over.ogg", -1);
  sounds.pressure = loadMusic("GameData\\Sound\\pressure.ogg", 19872);
  sounds.playMusic = loadMusic("GameData\\Sound\\play.ogg", 26689);
  sounds.greeting = loadMusic("GameData\\Sound\\greeting.ogg", 56162);
  sounds.result = loadMusic("GameData\\Sound\\result.ogg", 18519);
  sounds.rooftop = loadMusic("GameData\\Sound\\rooftop.ogg", 24392);
  sounds.death = loadMusic("GameData\\Sound\\death.ogg", 16555);
  sounds.playTrack = sounds.playMusic;
}

void loadMusicList() {
  sounds.musicHandles.clear();
  sounds.musicNames.clear();
  sounds.musicHandles.push_back(sounds.playMusic);
  sounds.musicNames.push_back("play");

  int celeste = SndLoad("GameData\\Sound\\celeste.ogg");
  sounds.musicHandles.push_back(celeste);
  sounds.musicNames.push_back("celeste");
  SndSetVolume(240, celeste);
  SndSetLoopStart(16175, celeste);

  int jazz = SndLoad("GameData\\Sound\\jazz.ogg");
  SndSetVolume(220, jazz);
  sounds.musicHandles.push_back(jazz);
  sounds.musicNames.push_back("jazz");
  SndSetLoopStart(20712, jazz);
}

}  // namespace

void loadSounds() {
  sounds.chosenMusicIndex = 0;
  sounds.musicCursor = 0;
  loadEffects();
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
    if (handle != -1 && SndIsPlaying(handle) != 0) {
      sounds.lastPlayingMusic = handle;
    }
  }
}

void playMusic(int handle) {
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
      playMusic(sounds.rooftop);
      break;
    case 6:
      playMusic(sounds.pressure);
      break;
    case 7:
      playMusic(sounds.playMusic);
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
  const std::pair<int, const char*> named[] = {
      {sounds.detected, "detected"},
      {sounds.step, "step"},
      {sounds.ok, "ok"},
      {sounds.select, "select"},
      {sounds.cancel, "cancel"},
      {sounds.item, "item"},
      {sounds.pauseStart, "pause_start"},
      {sounds.pauseEnd, "pause_end"},
      {sounds.door, "door"},
      {sounds.roofstep, "roofstep"},
      {sounds.stairs, "stairs"},
      {sounds.taihou, "taihou"},
      {sounds.tsumugi, "tsumugi"},
      {sounds.metarugia, "metarugia"},
      {sounds.op, "op"},
      {sounds.greeting, "greeting"},
      {sounds.playTrack, "play"},
      {sounds.rooftop, "rooftop"},
      {sounds.pressure, "pressure"},
      {sounds.death, "death"},
      {sounds.gameOver, "game over"},
      {sounds.result, "result"},
  };
  for (const auto& [h, name] : named) {
    if (h == handle) {
      return name;
    }
  }
  // celeste and jazz exist only in the music list.
  for (size_t i = 0; i < sounds.musicHandles.size(); ++i) {
    if (sounds.musicHandles[i] == handle) {
      return sounds.musicNames[i].c_str();
    }
  }
  return nullptr;
}
