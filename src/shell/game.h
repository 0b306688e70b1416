// The game's entry: start-up, the frame loop and shutdown, owning every
// long-lived object.
#pragma once

#include "game_objects.h"

// Starts the platform (headless or windowed as set before), loads, runs the
// frame loop until the game ends and shuts down. Returns the exit status: 0,
// or 1 when the platform could not start (no display to show the window on).
int runGame();

// The entry's objects, and the key table with them, back as a fresh process
// has them: what startGame does before it starts the platform and loads.
// The platform's own state is put back by SysEnd and SysReset.
void resetGameRecords(GameObjects& game);

// The pieces of runGame, for tests and tools that drive the game themselves.
// startGame returns false when the platform could not start or Escape was
// held through the loading.
bool startGame(GameObjects& game);
// One pass of the frame loop; false once the loop is to be left.
bool framePass(GameObjects& game);
void endGame(GameObjects& game);
