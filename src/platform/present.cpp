// One present: the debug lines on top, the buffer shown (window) or kept
// (headless), the pacing, the sound of the frame (headless) and the hook.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/debug_text.h"
#include "platform/frame_pacer.h"
#include "platform/platform.h"
#include "platform/platform_state.h"
#include "platform/sound_device.h"
#include "platform/text_fonts.h"

namespace {

void showThroughRenderer(PlatformState& p) {
  SDL_UpdateTexture(p.texture, nullptr, backBuffer().data(), screenWidth * 4);
  SDL_RenderClear(p.renderer);
  SDL_RenderCopy(p.renderer, p.texture, nullptr, nullptr);
  waitToPresent();
  SDL_RenderPresent(p.renderer);
  finishPresent();
}

// The framebuffer's format is the display's; on the usual 24 and 32 bit
// displays it is ours less the alpha, which the window ignores.
void copyToSurface(SDL_Surface* surface) {
  const std::uint32_t* from = backBuffer().data();
  Uint32 format = surface->format->format;
  if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_ConvertPixels(screenWidth, screenHeight, SDL_PIXELFORMAT_ARGB8888, from,
                      screenWidth * 4, format, surface->pixels, surface->pitch);
    return;
  }
  int rows = std::min(surface->h, screenHeight);
  size_t bytes = static_cast<size_t>(std::min(surface->w, screenWidth)) * 4;
  for (int y = 0; y < rows; ++y) {
    std::memcpy(static_cast<char*>(surface->pixels) +
                    static_cast<size_t>(y) * surface->pitch,
                from + static_cast<size_t>(y) * screenWidth, bytes);
  }
}

void showInFramebuffer(PlatformState& p) {
  SDL_Surface* surface = SDL_GetWindowSurface(p.window);
  if (surface == nullptr) {
    return;
  }
  bool locked = SDL_MUSTLOCK(surface);
  if (!locked || SDL_LockSurface(surface) == 0) {
    copyToSurface(surface);
    if (locked) {
      SDL_UnlockSurface(surface);
    }
  }
  waitToPresent();
  SDL_UpdateWindowSurface(p.window);
  finishPresent();
}

void showInWindow(PlatformState& p) {
  if (p.renderer != nullptr) {
    showThroughRenderer(p);
  } else {
    showInFramebuffer(p);
  }
  // The key states the next frame reads are those of this moment: the
  // reads do not ask the window system each time.
  SDL_PumpEvents();
}

}  // namespace

void GfxPresent() {
  PlatformState& p = platformState();
  drawDebugText();
  // The presented frame is for its readers (tests, the replay tool); a
  // window has the frame in its framebuffer and keeps none.
  if (!p.headless && p.window != nullptr) {
    showInWindow(p);
  } else {
    keepAsPresented();
  }
  mixPresentedFrame();
  ++p.presentedFrames;
  ageTextCache();
  if (p.presentHook) {
    p.presentHook();
  }
}
