// A display server that goes away (or our window destroyed from outside)
// reaches Xlib, whose own handlers call exit(): the static records would
// then be destroyed while the audio thread still mixes from them. The game
// ends here instead, the audio held first and nothing destroyed.
#include <SDL.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/platform_state.h"
#include "platform/sound_device.h"

namespace {

[[noreturn]] void endForLostDisplay(const char* line) {
  holdSoundForExit();
  ssize_t written = write(STDERR_FILENO, line, std::strlen(line));
  (void)written;
  _exit(1);
}

// Xlib ends the process itself if this returns, so it never does.
int onConnectionLost(Display*) { endForLostDisplay("the display was lost\n"); }

// The game makes no request that may fail; one that does means the window
// or the server is gone (a window destroyed from outside fails every later
// draw on it).
int onRequestFailed(Display*, XErrorEvent*) {
  endForLostDisplay("the window was lost\n");
}

}  // namespace

void watchForLostDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || std::strcmp(driver, "x11") != 0) {
    return;
  }
  XSetIOErrorHandler(onConnectionLost);
  XSetErrorHandler(onRequestFailed);
}
