// Every effect and music of the game, loaded once.
#pragma once

#include <string>
#include <vector>

struct SoundTable {
  int detected = -1, step = -1, ok = -1, select = -1, cancel = -1, item = -1;
  int pauseStart = -1, pauseEnd = -1, door = -1, roofstep = -1, stairs = -1;
  int taihou = -1, tsumugi = -1, metarugia = -1;
  int op = -1, greeting = -1, playMusic = -1, rooftop = -1, pressure = -1;
  int death = -1, gameOver = -1, result = -1;
  int playTrack = -1;  // the play track as loaded, before any choice
  std::vector<int> musicHandles;
  std::vector<std::string> musicNames;
  int chosenMusicIndex = 0;
  int musicCursor = 0;
  int lastPlayingMusic = -1;
};

// Reset by resetAudioRecords.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
extern SoundTable sounds;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

void loadSounds();
void stopAllMusic();
void findPlayingMusic();
// stopAllMusic, then the music looped from its beginning.
void startMusic(int handle);
void playOnce(int handle);
// The title music of the current mode: op, death or pressure.
int titleMusic();
// The action of an event sound number (-1 .. 8).
void playEventSound(int number);
// The identifier of a handle as the trace names it ("op", "game over",
// "step", ...); nullptr for an unknown handle.
const char* soundIdentifier(int handle);
