// A replay script: which keys are held in each presented frame and which
// characters are typed before it.
#pragma once

#include <string>
#include <vector>

#include "platform.h"

// What one script may ask for. A replay plays some ten thousand frames a
// second, so the whole of a script plays in minutes, and its steps are made
// one at a time as the replay reaches them, never held in memory together.
// The recorder starts a new line where one would run longer, and stops
// recording where the whole would.
constexpr long maxFramesPerLine = 216'000;       // an hour at 60 a second
constexpr long long maxFramesInAll = 2'160'000;  // ten hours
constexpr size_t maxScriptBytes = fileDataLimit;

// A step of the script: the keys held from one presented frame (or one
// wait inside a frame) to the next. Frames and waits alike take the next
// step; a step written as a `wait` line was recorded at a wait.
struct ReplayFrame {
  bool keys[static_cast<int>(Key::Count)] = {};
  std::vector<int> typed;  // put into the queue before this frame
  bool wait = false;
};

// A script whose every line has been read and found good.
struct ReplayInput {
  std::string text;
  long long steps = 0;    // frames and waits, in all
  bool hasWaits = false;  // a recording: it knows its waits
};

// Reads the script through once; on a bad or over-long line returns false
// with the line number and what is wrong in error.
bool parseReplayInput(const std::string& text, ReplayInput& input,
                      std::string& error);

// The steps of a script in order, each made when it is asked for.
class ReplaySteps {
 public:
  explicit ReplaySteps(const std::string& text) : text_(text) {}

  // The next step; false after the last one, or at a bad line (error then
  // says which and why, and is empty at the end of a good script).
  bool next(ReplayFrame& step, std::string& error);
  long long taken() const { return taken_; }
  bool sawWaits() const { return sawWaits_; }

 private:
  bool startLine(std::string& error);
  bool readLine(std::string& line);

  const std::string& text_;
  size_t at_ = 0;
  int lineNumber_ = 0;
  ReplayFrame held_;
  long remaining_ = 0;  // steps of the current line still to come
  std::vector<int> pendingTyped_;
  long long taken_ = 0;
  bool sawWaits_ = false;
};

// Every step of a script at once, for tests and benchmarks that look at
// the keys of a given frame of their own short scripts.
std::vector<ReplayFrame> allReplaySteps(const ReplayInput& input);

bool keyFromName(const std::string& name, Key& key);
// Holds exactly the keys of the frame (scripted) and types its characters.
void holdReplayFrame(const ReplayFrame& frame);
const char* keyName(Key key);
// Typed characters as the text of a `type` line: the inverse of its escapes.
std::string typedText(const std::vector<int>& typed);
