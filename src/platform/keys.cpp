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

void queueCharacter(int c) {
  tell(KeyEvent::Kind::Queued, Key::Count, c);
  std::deque<int>& typed = keyBoard().typed;
  typed.push_back(c);
  if (typed.size() > typedKept) {
    typed.pop_front();
  }
}

SDL_Scancode scancodeOf(Key key) {
  switch (key) {
    case Key::Left:
      return SDL_SCANCODE_LEFT;
    case Key::Right:
      return SDL_SCANCODE_RIGHT;
    case Key::Up:
      return SDL_SCANCODE_UP;
    case Key::Down:
      return SDL_SCANCODE_DOWN;
    case Key::Z:
      return SDL_SCANCODE_Z;
    case Key::X:
      return SDL_SCANCODE_X;
    case Key::LCtrl:
      return SDL_SCANCODE_LCTRL;
    case Key::LShift:
      return SDL_SCANCODE_LSHIFT;
    case Key::RShift:
      return SDL_SCANCODE_RSHIFT;
    case Key::F1:
      return SDL_SCANCODE_F1;
    case Key::F12:
      return SDL_SCANCODE_F12;
    case Key::Escape:
      return SDL_SCANCODE_ESCAPE;
    case Key::Backspace:
      return SDL_SCANCODE_BACKSPACE;
    case Key::Return:
      return SDL_SCANCODE_RETURN;
    case Key::D:
      return SDL_SCANCODE_D;
    case Key::E:
      return SDL_SCANCODE_E;
    case Key::Count:
      break;
  }
  return SDL_SCANCODE_UNKNOWN;
}

// Decodes UTF-8 into code points; a broken sequence is skipped byte by byte.
void queueUtf8(const char* text) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  while (*p != 0) {
    int length = *p < 0x80         ? 1
                 : (*p >> 5) == 6  ? 2
                 : (*p >> 4) == 14 ? 3
                 : (*p >> 3) == 30 ? 4
                                   : 0;
    if (length == 0) {
      ++p;
      continue;
    }
    int code = length == 1 ? *p : *p & (0x7F >> length);
    bool ok = true;
    for (int i = 1; i < length; ++i) {
      if ((p[i] & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      code = (code << 6) | (p[i] & 0x3F);
    }
    if (!ok) {
      ++p;
      continue;
    }
    queueCharacter(code);
    p += length;
  }
}

}  // namespace

void handleKeyEvent(const SDL_Event& event) {
  if (event.type == SDL_TEXTINPUT) {
    queueUtf8(event.text.text);
  } else if (event.type == SDL_KEYDOWN) {
    // The window system repeats a held key; one press is one Backspace or
    // one Return, however long it is held.
    if (event.key.repeat != 0) {
      return;
    }
    SDL_Keycode code = event.key.keysym.sym;
    if (code == SDLK_BACKSPACE) {
      queueCharacter(8);
    } else if (code == SDLK_RETURN || code == SDLK_KP_ENTER) {
      queueCharacter(13);
    }
  }
}

namespace {

int keyDown(Key key) {
  int index = static_cast<int>(key);
  if (index < 0 || index >= static_cast<int>(Key::Count)) {
    return 0;
  }
  if (keyBoard().scripted[index]) {
    return 1;
  }
  const PlatformState& p = platformState();
  if (p.headless || p.window == nullptr) {
    return 0;
  }
  // As pumped at the last SysPump, once a frame: a loop that waits for a
  // key inside a frame pumps by itself.
  const Uint8* state = SDL_GetKeyboardState(nullptr);
  return state[scancodeOf(key)] ? 1 : 0;
}

int takeCharacter() {
  std::deque<int>& typed = keyBoard().typed;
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

void releaseKeyBoard() { keyBoard() = KeyBoard{}; }

void KeyFeedEvent(Key key, bool down, bool repeat) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.repeat = repeat ? 1 : 0;
  event.key.keysym.scancode = scancodeOf(key);
  // The keymap needs the video subsystem; the two keys the queue reads
  // are named directly.
  event.key.keysym.sym = key == Key::Backspace ? SDLK_BACKSPACE
                         : key == Key::Return
                             ? SDLK_RETURN
                             : SDL_SCANCODE_TO_KEYCODE(scancodeOf(key));
  handleKeyEvent(event);
}
