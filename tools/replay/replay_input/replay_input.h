// A replay script: which keys are held in each presented frame and which
// characters are typed before it.
#pragma once

#include <string>
#include <vector>

#include "platform.h"

// A step of the script: the keys held from one presented frame (or one
// wait inside a frame) to the next. Frames and waits alike take the next
// step; a step written as a `wait` line was recorded at a wait.
struct ReplayFrame {
  bool keys[static_cast<int>(Key::Count)] = {};
  std::vector<int> typed;  // put into the queue before this frame
  bool wait = false;
};

struct ReplayInput {
  std::vector<ReplayFrame> frames;
  std::vector<int> trailingTyped;  // typed after the last frame: unused
  bool hasWaits = false;           // a recording: it knows its waits
};

// Parses the script; on a bad line returns false with the line number and
// what is wrong in error.
bool parseReplayInput(const std::string& text, ReplayInput& input,
                      std::string& error);
bool keyFromName(const std::string& name, Key& key);
// Holds exactly the keys of the frame (scripted) and types its characters.
void holdReplayFrame(const ReplayFrame& frame);
const char* keyName(Key key);
// Typed characters as the text of a `type` line: the inverse of its escapes.
std::string typedText(const std::vector<int>& typed);
