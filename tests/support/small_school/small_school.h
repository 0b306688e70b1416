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
