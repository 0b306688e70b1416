// A replay script: which keys are held in each presented frame and which
// characters are typed before it.
#pragma once

#include <string>
#include <vector>

#include "platform.h"

struct ReplayFrame {
  bool keys[static_cast<int>(Key::Count)] = {};
  std::vector<int> typed;  // put into the queue before this frame
};

struct ReplayInput {
  std::vector<ReplayFrame> frames;
  std::vector<int> trailingTyped;  // typed after the last frame: unused
};

// Parses the script; on a bad line returns false with the line number and
// what is wrong in error.
bool parseReplayInput(const std::string& text, ReplayInput& input,
                      std::string& error);
bool keyFromName(const std::string& name, Key& key);
// Holds exactly the keys of the frame (scripted) and types its characters.
void holdReplayFrame(const ReplayFrame& frame);
const char* keyName(Key key);
