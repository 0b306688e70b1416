// A script of keys named on a command line, read and checked whole before
// the first frame: the one reading the replay tool, the test page, the
// soak and the benchmarks share, so each refuses the same scripts in the
// same words.
#pragma once

#include <string>

#include "replay_input.h"

// The script at path, read as the game reads its data (a regular file of at
// most maxScriptBytes) with every line checked; false with the one line to
// tell, "cannot read PATH: why" or "PATH:line N: what".
bool loadReplayScript(const std::string& path, ReplayInput& input,
                      std::string& message);
