// The game's entry: start-up, the frame loop and shutdown, owning every
// long-lived object.
#pragma once

#include <memory>

#include "event_table.h"
#include "flag_store.h"
#include "guard_record.h"
#include "player_state.h"
#include "ranking_table.h"
#include "stage_map.h"

struct GameObjects {
  std::unique_ptr<StageMap> map = std::make_unique<StageMap>();
  PlayerState player;
  GuardRoster guards;
  EventTable events;
  FlagStore flags;
  RankingTable rankings[3];  // Normal, Death, Extra
  int gameOverPicture = -1;
  int schoolMapPicture = -1;
  float fpsValue = 0.0f;
  int fpsCounter = 0;
  int fpsStart = 0;
  int playerColumn = 0;  // the tile under the player, for the debug lines
  int playerRow = 0;
  bool platformStarted = false;  // SysInit succeeded: endGame calls SysEnd
};

// Starts the platform (headless or windowed as set before), loads, runs the
// frame loop until the game ends and shuts down. Returns the exit status: 0,
// or 1 when the platform could not start (no display to show the window on).
int runGame();

// Every subsystem's records that live as long as the process back as a fresh
// process has them: what startGame does before it loads, and what the
// fixtures of tests that start the game do.
void resetGameRecords();

// The pieces of runGame, for tests and tools that drive the game themselves.
// startGame returns false when the platform could not start or Escape was
// held through the loading.
bool startGame(GameObjects& game);
// One pass of the frame loop; false once the loop is to be left.
bool framePass(GameObjects& game);
void endGame(GameObjects& game);

// The ranking table of the current game mode.
RankingTable& currentRanking(GameObjects& game);
