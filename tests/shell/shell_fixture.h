// A small school for the shell tests: a walled first floor of 30 x 40 tiles
// around the start tile (15, 36), every other stage a 5 x 5 room, empty
// event files, the flags the shell names, a Data folder, and every sound
// file. The game is started on it, headless.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game.h"
#include "headless_fixture.h"
#include "run_state.h"
#include "sound_fixture.h"

// A guard line of stagef1p_enemy.txt; empty for none.
void writeShellGame(const ScratchDir& dir, const std::string& firstFloorGuards);

// Two tiles below the start tile, looking up at the heroine.
constexpr const char* watchingGuard = "15,38,U,8,.1\n";

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override;
  // The start-up; a guard line for the first floor.
  void start(const std::string& firstFloorGuards = "");
  // One pass of the frame loop with exactly these keys down.
  bool pass(std::initializer_list<Key> down = {});
  // A press: one pass with the keys down, one with them up again.
  bool press(std::initializer_list<Key> keys);
  // Presses Z until the scene is no longer the given one (at most n times);
  // Z is still down after the pass that left it.
  void pressZWhile(Scene scene, int n = 10);
  // From the title through the opening into play.
  void startRun();

  ScratchDir dir;
  std::unique_ptr<SoundFiles> soundFiles;
  std::unique_ptr<GameObjects> game;
};

// The music playing now, by the names of the table.
std::vector<std::string> musicPlaying(const SoundTable& sounds);
