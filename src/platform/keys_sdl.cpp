// The window's keys: SDL's events and keyboard state.
#include "platform/keys_sdl.h"

#include <SDL.h>

#include "platform/keys.h"
#include "platform/platform_state.h"

namespace {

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

bool deviceKeyDown(Key key) {
  if (platformState().window == nullptr) {
    return false;
  }
  // As pumped at the last SysPump, once a frame: a loop that waits for a
  // key inside a frame pumps by itself.
  const Uint8* state = SDL_GetKeyboardState(nullptr);
  return state[scancodeOf(key)] != 0;
}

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
