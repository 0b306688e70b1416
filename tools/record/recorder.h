// A run played by a person, turned into the steps of a replay script: one
// step per presented frame and one per wait inside a frame, as the replay
// takes them, each with the keys as the game's own reads saw them and the
// characters that reached the queue before the game next looked at it.
#pragma once

#include <functional>
#include <string>

#include "platform.h"
#include "replay_input.h"

// Receives each finished step; note is empty unless the step holds
// something a replay cannot repeat exactly.
using StepSink =
    std::function<void(const ReplayFrame& step, const std::string& note)>;

class Recorder {
 public:
  explicit Recorder(StepSink sink) : sink_(std::move(sink)) {}

  // The platform's key listener, present hook and wait hook.
  void onKey(const KeyEvent& event);
  void onPresent() { endStep(false); }
  void onWait() { endStep(true); }

  // The step under way when the game ends. A replay plays it only where the
  // game did: after Escape, an Exit or a fatal error the game had read its
  // keys; a closed window ends the game before it reads any but Escape's.
  // always: keep it whatever was read (a fatal error, a crash).
  void finish(bool always);

  bool finished() const { return finished_; }
  // As read so far; keys not read yet are not down.
  const ReplayFrame& stepUnderWay() const { return step_; }

 private:
  void readKey(Key key, int value);
  void queueTouched(KeyEvent::Kind kind);
  void endStep(bool nextIsWait);
  void sampleUnreadKeys();

  StepSink sink_;
  ReplayFrame step_;
  bool read_[static_cast<int>(Key::Count)] = {};
  bool readBeyondEscape_ = false;
  bool touched_ = false;        // the queue was taken from or emptied
  std::vector<int> nextTyped_;  // came after that: the next step's
  std::string note_;
  bool sampling_ = false;
  bool finished_ = false;
};
