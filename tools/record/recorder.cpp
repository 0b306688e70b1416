#include "recorder.h"

namespace {

constexpr int keyCount = static_cast<int>(Key::Count);

}  // namespace

void Recorder::onKey(const KeyEvent& event) {
  if (sampling_ || finished_) {
    return;
  }
  switch (event.kind) {
    case KeyEvent::Kind::Read:
      readKey(event.key, event.value);
      break;
    case KeyEvent::Kind::Queued:
      // Before the game looked at the queue in this step the replay may put
      // the character in at the step's start; after, only at the next.
      (touched_ ? nextTyped_ : step_.typed).push_back(event.value);
      break;
    case KeyEvent::Kind::Taken:
    case KeyEvent::Kind::Cleared:
      queueTouched(event.kind);
      break;
  }
}

void Recorder::readKey(Key key, int value) {
  int k = static_cast<int>(key);
  if (k < 0 || k >= keyCount) {
    return;
  }
  readBeyondEscape_ = readBeyondEscape_ || key != Key::Escape || value != 0;
  bool down = value != 0;
  if (!read_[k]) {
    read_[k] = true;
    step_.keys[k] = down;
  } else if (step_.keys[k] != down && note_.empty()) {
    note_ = std::string("the game read ") + keyName(key) +
            " both up and down in this step; a replay sees it " +
            (step_.keys[k] ? "down" : "up") + " throughout";
  }
}

void Recorder::queueTouched(KeyEvent::Kind kind) {
  if (touched_ && !nextTyped_.empty() && note_.empty()) {
    note_ = std::string("characters came between two ") +
            (kind == KeyEvent::Kind::Taken ? "takes from" : "uses of") +
            " the typed-character queue in this step; a replay types them "
            "after the second";
  }
  touched_ = true;
}

// Keys the game did not read in a step cannot change what it did; they are
// written as they were held, so that the script reads like the run.
void Recorder::sampleUnreadKeys() {
  sampling_ = true;
  for (int k = 0; k < keyCount; ++k) {
    if (!read_[k]) {
      step_.keys[k] = KeyIsDown(static_cast<Key>(k)) != 0;
    }
  }
  sampling_ = false;
}

void Recorder::endStep(bool nextIsWait) {
  if (finished_) {
    return;
  }
  sampleUnreadKeys();
  sink_(step_, note_);
  step_ = ReplayFrame{};
  step_.wait = nextIsWait;
  step_.typed = std::move(nextTyped_);
  nextTyped_.clear();
  for (bool& r : read_) {
    r = false;
  }
  readBeyondEscape_ = false;
  touched_ = false;
  note_.clear();
}

void Recorder::finish(bool always) {
  if (finished_) {
    return;
  }
  if (always || readBeyondEscape_) {
    endStep(false);
  }
  finished_ = true;
}
