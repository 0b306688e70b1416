#include <SDL.h>

#include "platform.h"

// Without a window of its own: the launcher asks for it before the game has
// started, when it cannot start it. SDL brings up only what the box needs.
bool SysShowErrorBox(const std::string& text) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "ツムギの夜間脱出",
                                  text.c_str(), nullptr) == 0;
}
