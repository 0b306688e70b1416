// Every effect and music of the game, loaded once into the entry's table.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "media_files.h"

enum class GameMode;

struct SoundTable {
  // One handle per sound, indexed by GameSound; soundFiles says the rest.
  std::array<int, soundCount> handles = noHandles();
  // The stage music: the play track until the sound settings choose
  // another of the list.
  int playMusic = -1;
  std::vector<int> musicHandles;
  std::vector<std::string> musicNames;
  int chosenMusicIndex = 0;
  int musicCursor = 0;
  int lastPlayingMusic = -1;
  // The sound settings screen: set by Z on this visit, cleared on leaving;
  // decides which sound X plays.
  bool musicChosenThisVisit = false;

  int& operator[](GameSound sound) {
    return handles[static_cast<std::size_t>(sound)];
  }
  int operator[](GameSound sound) const {
    return handles[static_cast<std::size_t>(sound)];
  }
  static constexpr std::array<int, soundCount> noHandles() {
    std::array<int, soundCount> none{};
    none.fill(-1);
    return none;
  }
};

void loadSounds(SoundTable& sounds);
void stopAllMusic(const SoundTable& sounds);
// Remembers the music the pause stops, for the resume.
void findPlayingMusic(SoundTable& sounds);
// stopAllMusic, then the music looped from its beginning.
void startMusic(const SoundTable& sounds, int handle);
void playOnce(int handle);
// The title music of a mode: op, death or pressure.
int titleMusic(const SoundTable& sounds, GameMode mode);
// The action of an event sound number (-1 .. 8).
void playEventSound(const SoundTable& sounds, int number);
// The identifier of a handle as the trace names it ("op", "game over",
// "step", ...); nullptr for an unknown handle.
const char* soundIdentifier(const SoundTable& sounds, int handle);
