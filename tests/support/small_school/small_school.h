// A small school for tests that start the whole game: a walled first floor
// of 30 x 40 tiles around the start tile (15, 36), every other stage a 5 x 5
// room, event files holding only their header, the flags the game names,
// and a Data folder. No pictures, sounds or messages.
#pragma once

#include <string>

#include "headless_fixture.h"

// A map of width x height tiles: walls (chip 1) around free floor (chip 2).
std::string walledMap(int width, int height);

// firstFloorGuards: the lines of stagef1p's guard file, empty for none.
void writeSmallSchool(const ScratchDir& dir,
                      const std::string& firstFloorGuards = "");

// The smallest school a stage load reads: every stage one map of mapText,
// an event file with its header only and, where the stage has one, a guard
// file of guardLines; a collision table of chips 0 to 2 and the flags
// noteflg and gameclear.
void writeTinyStages(const ScratchDir& dir,
                     const std::string& mapText = "1,2,3\n4,5,6\n",
                     const std::string& guardLines = "2,3,L,8,l1\n");

// One stage of those: its map and guard file replaced.
void writeTinyStage(const ScratchDir& dir, int stage,
                    const std::string& mapText, const std::string& guardLines);
