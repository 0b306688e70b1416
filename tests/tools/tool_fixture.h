// A small game folder for the tools: a walled 1F with free floor around the
// start tile (15, 36), the flags the game names, and nothing else.
#pragma once

#include <string>

#include "headless_fixture.h"

// Writes the fixture into the scratch folder; the other stages' files are
// written as empty stages too, so every stage of the table loads.
void writeMinimalGame(const ScratchDir& dir);

// A map of width x height tiles: walls (chip 1) around free floor (chip 2).
std::string walledMap(int width, int height);

struct RunResult {
  int status = 0;
  std::string out;
  std::string err;
};

// Runs a command line, capturing what it prints.
RunResult runCommand(const std::string& command);
std::string readFile(const std::string& path);
