#include "key_states.h"

namespace {

// The keys whose presses act once; the others are read with KeyIsDown.
constexpr Key trackedKeys[] = {Key::Z,       Key::X,       Key::Up,
                               Key::Down,    Key::F1,      Key::RShift,
                               deathModeKey, extraModeKey, debugChordPressed};

// The key table of the process, as the platform's keyboard is one; reset by
// resetKeys, which startGame calls.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
KeyState states[static_cast<int>(Key::Count)];

}  // namespace

// Down, down, up, up from Up gives Pressed, Held, Released, Up.
KeyState nextKeyState(KeyState previous, bool downNow) {
  switch (previous) {
    case KeyState::Up:
    case KeyState::Released:
      return downNow ? KeyState::Pressed : KeyState::Up;
    case KeyState::Pressed:
    case KeyState::Held:
      return downNow ? KeyState::Held : KeyState::Released;
  }
  return KeyState::Up;
}

void updateKeys() {
  for (Key key : trackedKeys) {
    KeyState& state = states[static_cast<int>(key)];
    state = nextKeyState(state, KeyIsDown(key) != 0);
  }
}

KeyState keyState(Key key) { return states[static_cast<int>(key)]; }

bool keyPressed(Key key) { return keyState(key) == KeyState::Pressed; }

void resetKeys() {
  for (KeyState& state : states) {
    state = KeyState::Up;
  }
}
