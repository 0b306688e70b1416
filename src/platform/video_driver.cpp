// The Wayland client library, asked to connect where there is no runtime
// folder and no socket named by its full path, prints a complaint of its
// own and fails; SDL asks it on starts without Wayland (an X session
// reached through su or ssh, a bare X server). Such a start leaves Wayland
// out of the drivers SDL tries, and where DISPLAY is set and
// WAYLAND_DISPLAY is not, X11 is tried first, as an SDL that prefers
// Wayland would otherwise not. SDL_VIDEODRIVER, when the player sets it,
// decides alone.
#include <SDL.h>

#include <string>

#include "platform/platform_state.h"

namespace {

bool isSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value != nullptr && *value != '\0';
}

bool waylandReachable() {
  const char* display = SDL_getenv("WAYLAND_DISPLAY");
  return isSet("WAYLAND_SOCKET") || isSet("XDG_RUNTIME_DIR") ||
         (display != nullptr && display[0] == '/');
}

}  // namespace

void chooseVideoDrivers() {
  if (SDL_getenv("SDL_VIDEODRIVER") != nullptr) {
    return;
  }
  bool x11First = isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY");
  bool withWayland = waylandReachable();
  if (!x11First && withWayland) {
    return;
  }
  std::string list = x11First ? "x11" : "";
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    std::string name = SDL_GetVideoDriver(i);
    if ((x11First && name == "x11") || (!withWayland && name == "wayland")) {
      continue;
    }
    list += (list.empty() ? "" : ",") + name;
  }
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, list.c_str(), SDL_HINT_DEFAULT);
}
