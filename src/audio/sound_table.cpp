/*
 * Fills a SoundTable with one handle per sound, then plays, stops and looks up sounds through it.
 * loadSounds comes first, since the rest read the handles it stores, with soundFiles at the same
 * index telling effects from music. startMusic silences the other music before it loops a track,
 * while playOnce leaves alone whatever is sounding.
 */
#include "sound_table.h"

#include "media_files.h"
#include "platform.h"
#include "run_state.h"

namespace {

constexpr int playModeOnce = 1;
constexpr int playModeLooped = 3;

GameSound soundAt(int index) { return static_cast<GameSound>(index); }

// The handle a music row plays through: the stage music's slot holds the
// track the sound settings chose.
int slotOf(const SoundTable& sounds, GameSound sound) {
  return sound == GameSound::Play ? sounds.playMusic : sounds[sound];
}

void loadMusicList(SoundTable& sounds) {
  // Emptied first, so that loading again does not double the list. Handle and name are then pushed
  // together to keep one index for both.
  sounds.musicHandles.clear();
  sounds.musicNames.clear();
  for (int i = 0; i < soundCount; ++i) {
    if (soundFiles[i].offered) {
      sounds.musicHandles.push_back(sounds.handles[i]);
      sounds.musicNames.push_back(soundFiles[i].name);
    }
  }
}

}  // namespace

void loadSounds(SoundTable& sounds) {
  sounds.chosenMusicIndex = 0;
  sounds.musicCursor = 0;
  // In GameSound order: it decides the handles, and so the traces of
  // recorded runs.
  for (int i = 0; i < soundCount; ++i) {
    sounds.handles[i] = loadSound(soundAt(i));
  }
  // This and the list copy handle values, so both must come after the loop that loads them.
  sounds.playMusic = sounds[GameSound::Play];
  loadMusicList(sounds);
}

void stopAllMusic(const SoundTable& sounds) {
  // The stage music and the list may hold tracks that are not among the loaded handles, so they
  // are stopped as well; a track found in several places is simply stopped again.
  SndStop(sounds.playMusic);
  for (int i = 0; i < soundCount; ++i) {
    if (!soundFiles[i].effect) {
      SndStop(sounds.handles[i]);
    }
  }
  for (int handle : sounds.musicHandles) {
    SndStop(handle);
  }
}

void findPlayingMusic(SoundTable& sounds) {
  int rank = 0;
  for (int i = 0; i < soundCount; ++i) {
    int handle = slotOf(sounds, soundAt(i));
    // The playing sound of the highest rank wins: ranks 1, 3 and 2 playing in table order leave
    // the handle of rank 3. An equal rank keeps the earlier one, rank 0 is never taken, and when
    // nothing ranked plays lastPlayingMusic keeps its former value.
    if (soundFiles[i].pauseRank > rank && handle != -1 &&
        SndIsPlaying(handle) != 0) {
      rank = soundFiles[i].pauseRank;
      sounds.lastPlayingMusic = handle;
    }
  }
}

void startMusic(const SoundTable& sounds, int handle) {
  stopAllMusic(sounds);
  SndPlay(handle, playModeLooped);
}

void playOnce(int handle) { SndPlay(handle, playModeOnce); }

int titleMusic(const SoundTable& sounds, GameMode mode) {
  switch (mode) {
    case GameMode::Death:
      return sounds[GameSound::Death];
    case GameMode::Extra:
      return sounds[GameSound::Pressure];
    case GameMode::Normal:
      break;
  }
  return sounds[GameSound::Op];
}

void playEventSound(const SoundTable& sounds, int number) {
  // Numbers 5 to 7 loop a music in place of the current one; 0 to 4 and 8 play once over it. A
  // number outside -1 to 8 does nothing.
  switch (number) {
    case -1:
      stopAllMusic(sounds);
      break;
    case 0:
      playOnce(sounds[GameSound::Stairs]);
      break;
    case 1:
      playOnce(sounds[GameSound::Door]);
      break;
    case 2:
      playOnce(sounds[GameSound::Select]);
      break;
    case 3:
      playOnce(sounds[GameSound::Item]);
      break;
    case 4:
      playOnce(sounds[GameSound::Ok]);
      break;
    case 5:
      startMusic(sounds, sounds[GameSound::Rooftop]);
      break;
    case 6:
      startMusic(sounds, sounds[GameSound::Pressure]);
      break;
    case 7:
      startMusic(sounds, sounds.playMusic);
      break;
    case 8:
      playOnce(sounds[GameSound::Metarugia]);
      break;
    default:
      break;
  }
}

const char* soundIdentifier(const SoundTable& sounds, int handle) {
  if (handle == -1) {
    return nullptr;
  }
  for (int i = 0; i < soundCount; ++i) {
    if (sounds.handles[i] == handle) {
      return soundFiles[i].name;
    }
  }
  // A track put into the list by hand.
  for (size_t i = 0; i < sounds.musicHandles.size(); ++i) {
    if (sounds.musicHandles[i] == handle) {
      // This pointer belongs to the list's string and lasts only until musicNames changes.
      return sounds.musicNames[i].c_str();
    }
  }
  return nullptr;
}
