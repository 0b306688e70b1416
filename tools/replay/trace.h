// One JSON object per presented frame: what a replay shows of the game.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

struct GameObjects;

struct TraceFrame {
  long long frame = 0;
  long long pass = 0;
  std::vector<int> soundsStarted;  // handles, in order
};

std::string traceLine(const GameObjects& game, const TraceFrame& frame);
