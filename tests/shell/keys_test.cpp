/*
 * Checks how a key's up or down level becomes one of four states. nextKeyState is tested alone as
 * a pure transition table, then through updateKeys, which samples the platform once a frame and
 * stores the result that keyState and keyPressed read. The stored states are shared by the tests,
 * so those that use them begin with resetKeys.
 */
#include <gtest/gtest.h>

#include <vector>

#include "headless_fixture.h"
#include "key_states.h"

namespace {

TEST(KeyStates, Transitions) {
  struct Case {
    KeyState previous;
    bool down;
    KeyState next;
  };
  // All eight pairs of state and level. Pressed and Released last one update each: the next one
  // moves on whichever way the key is.
  const Case cases[] = {
      {KeyState::Up, false, KeyState::Up},
      {KeyState::Up, true, KeyState::Pressed},
      {KeyState::Pressed, true, KeyState::Held},
      {KeyState::Pressed, false, KeyState::Released},
      {KeyState::Held, true, KeyState::Held},
      {KeyState::Held, false, KeyState::Released},
      {KeyState::Released, true, KeyState::Pressed},
      {KeyState::Released, false, KeyState::Up},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(nextKeyState(c.previous, c.down), c.next)
        << static_cast<int>(c.previous) << (c.down ? " down" : " up");
  }
}

// The platform's key state at the moment of each update is all that counts.
TEST(KeyStates, ThroughTheFrames) {
  ensureHeadlessPlatform();
  resetKeys();
  std::vector<KeyState> seen;
  // The level must be set before updateKeys, which samples it; the state is read after.
  auto frame = [&seen](bool down) {
    KeySetDown(Key::Z, down);
    updateKeys();
    seen.push_back(keyState(Key::Z));
  };
  frame(true);
  frame(true);
  frame(false);
  frame(true);  // let go and pressed again at once: Released, then Pressed
  frame(false);
  frame(false);
  // Down and up again between two updates: never seen.
  KeySetDown(Key::Z, true);
  KeySetDown(Key::Z, false);
  frame(false);
  EXPECT_EQ(seen, (std::vector<KeyState>{KeyState::Pressed, KeyState::Held,
                                         KeyState::Released, KeyState::Pressed,
                                         KeyState::Released, KeyState::Up,
                                         KeyState::Up}));
}

TEST(KeyStates, TrackedKeysAndOthers) {
  ensureHeadlessPlatform();
  resetKeys();
  const Key tracked[] = {Key::Z,       Key::X,       Key::Up,
                         Key::Down,    Key::F1,      Key::RShift,
                         deathModeKey, extraModeKey, debugChordPressed};
  // The keys all go down before the single update, so each must be Pressed in that same frame.
  for (Key k : tracked) {
    KeySetDown(k, true);
  }
  // Read directly with KeyIsDown, never tracked.
  KeySetDown(Key::Escape, true);
  KeySetDown(Key::LCtrl, true);
  updateKeys();
  for (Key k : tracked) {
    EXPECT_TRUE(keyPressed(k)) << static_cast<int>(k);
    KeySetDown(k, false);
  }
  EXPECT_EQ(keyState(Key::Escape), KeyState::Up);
  EXPECT_EQ(keyState(Key::LCtrl), KeyState::Up);
  KeySetDown(Key::Escape, false);
  KeySetDown(Key::LCtrl, false);
  updateKeys();
  // The update above leaves Z at Released, so the Up expected below can only come from resetKeys.
  resetKeys();
  EXPECT_EQ(keyState(Key::Z), KeyState::Up);
}

}  // namespace
