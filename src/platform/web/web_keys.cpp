// The page's keys: the canvas's keyboard events, as the page hands them
// over (page_glue.js names each key by its KeyboardEvent.code).
#include <emscripten.h>

#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/platform_state.h"

namespace {

bool& downState(Key key) {
  static bool down[static_cast<int>(Key::Count)] = {};
  return down[static_cast<int>(key)];
}

}  // namespace

bool deviceKeyDown(Key key) {
  return !platformState().headless && downState(key);
}

// A held key repeats; one press is one Backspace or one Return, however
// long it is held.
void KeyFeedEvent(Key key, bool down, bool repeat) {
  int index = static_cast<int>(key);
  if (index < 0 || index >= static_cast<int>(Key::Count)) {
    return;
  }
  downState(key) = down;
  if (!down || repeat) {
    return;
  }
  if (key == Key::Backspace) {
    queueCharacter(8);
  } else if (key == Key::Return) {
    queueCharacter(13);
  }
}

extern "C" {

// key: a Key by number; down and repeat 0 or 1.
EMSCRIPTEN_KEEPALIVE void pageKeyEvent(int key, int down, int repeat) {
  KeyFeedEvent(static_cast<Key>(key), down != 0, repeat != 0);
}

// A typed character (a code point), as text input would give it.
EMSCRIPTEN_KEEPALIVE void pageTypedCharacter(int codePoint) {
  if (codePoint > 0) {
    queueCharacter(codePoint);
  }
}

// The page lost the keyboard (the tab was hidden): no key stays held.
EMSCRIPTEN_KEEPALIVE void pageReleaseKeys() {
  for (int i = 0; i < static_cast<int>(Key::Count); ++i) {
    downState(static_cast<Key>(i)) = false;
  }
}
}
