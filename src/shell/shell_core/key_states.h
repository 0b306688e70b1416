// The four-state key table: every press acts exactly once however long the
// key is held. Keys that act while held are read with KeyIsDown directly.
#pragma once

#include "platform.h"

enum class KeyState { Up = 0, Pressed = 1, Held = 2, Released = 3 };

// The keys left to us: D and E switch the hidden modes, Left Shift held
// while F12 is pressed switches debug mode.
constexpr Key deathModeKey = Key::D;
constexpr Key extraModeKey = Key::E;
constexpr Key debugChordHeld = Key::LShift;
constexpr Key debugChordPressed = Key::F12;

// Moves every tracked key once per pass of the frame loop.
void updateKeys();
KeyState keyState(Key key);
bool keyPressed(Key key);  // keyState(key) == KeyState::Pressed
void resetKeys();          // all Up (a new process, or a test)
KeyState nextKeyState(KeyState previous, bool downNow);
