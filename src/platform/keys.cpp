/*
 * Merges scripted and device key state into one answer and keeps typed characters in a first-in,
 * first-out queue. Backends and scripts feed the queue through the same function, and reading
 * takes the oldest character. Reads, queued and taken characters, and clears are reported to the
 * listener held in the platform state, with Key::Count standing for no key.
 */
#include "platform/keys.h"

#include <deque>

#include "platform/platform.h"
#include "platform/platform_state.h"

namespace {

struct KeyBoard {
  bool scripted[static_cast<int>(Key::Count)] = {};
  std::deque<int> typed;
};

KeyBoard& keyBoard() {
  static KeyBoard board;
  return board;
}

// Typing during play is never read; the queue keeps only the latest.
constexpr size_t typedKept = 256;

void tell(KeyEvent::Kind kind, Key key, int value) {
  const PlatformState& p = platformState();
  if (p.keyListener) {
    p.keyListener(KeyEvent{kind, key, value});
  }
}

}  // namespace

void queueCharacter(int c) {
  tell(KeyEvent::Kind::Queued, Key::Count, c);
  std::deque<int>& typed = keyBoard().typed;
  typed.push_back(c);
  // The 257th character pushes out the oldest; the listener is not told of that loss.
  if (typed.size() > typedKept) {
    typed.pop_front();
  }
}

void queueUtf8(const char* text) {
  for (int c : SysDecodeUtf8(text)) {
    queueCharacter(c);
  }
}

namespace {

int keyDown(Key key) {
  int index = static_cast<int>(key);
  if (index < 0 || index >= static_cast<int>(Key::Count)) {
    return 0;
  }
  // A scripted press wins over the device, but a scripted release does not hide a key physically
  // held.
  if (keyBoard().scripted[index]) {
    return 1;
  }
  if (platformState().headless) {
    return 0;
  }
  return deviceKeyDown(key) ? 1 : 0;
}

int takeCharacter() {
  std::deque<int>& typed = keyBoard().typed;
  // 0 means nothing was typed, and KeyReadChar reports that 0 to the listener too.
  if (typed.empty()) {
    return 0;
  }
  int c = typed.front();
  typed.pop_front();
  return c;
}

}  // namespace

int KeyIsDown(Key key) {
  int down = keyDown(key);
  tell(KeyEvent::Kind::Read, key, down);
  return down;
}

int KeyReadChar() {
  int c = takeCharacter();
  tell(KeyEvent::Kind::Taken, Key::Count, c);
  return c;
}

void KeyClearChars() {
  keyBoard().typed.clear();
  tell(KeyEvent::Kind::Cleared, Key::Count, 0);
}

void KeySetListener(std::function<void(const KeyEvent&)> listener) {
  platformState().keyListener = std::move(listener);
}

void KeySetDown(Key key, bool down) {
  int index = static_cast<int>(key);
  if (index >= 0 && index < static_cast<int>(Key::Count)) {
    keyBoard().scripted[index] = down;
  }
}

void KeyPushChar(int character) { queueCharacter(character); }

// Releases scripted keys and empties the queue; the listener lives in the platform state and
// stays.
void releaseKeyBoard() { keyBoard() = KeyBoard{}; }
