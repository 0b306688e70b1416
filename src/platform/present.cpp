// One present: the debug lines on top, the buffer shown (window) or kept
// (headless), the pacing, the sound of the frame (headless) and the hook.
#include <SDL.h>

#include <cstdint>

#include "platform/debug_text.h"
#include "platform/draw_list.h"
#include "platform/frame_pacer.h"
#include "platform/platform.h"
#include "platform/platform_state.h"
#include "platform/sound_device.h"
#include "platform/text_fonts.h"
#include "platform/window_scale.h"

namespace {

// The framebuffer the last frame went to: the black around the frame is
// written once per framebuffer, and only the frame's own rectangle is
// handed to the display after that, until the window is resized or
// uncovered.
struct ShownSurface {
  const SDL_Surface* surface = nullptr;
  const void* pixels = nullptr;
  int width = 0;
  int height = 0;
  bool whole = true;
};

ShownSurface& shownSurface() {
  static ShownSurface shown;
  return shown;
}

// True when the whole window must be written and handed over this time.
bool surfaceChanged(const SDL_Surface* surface) {
  ShownSurface& shown = shownSurface();
  bool changed = shown.whole || shown.surface != surface ||
                 shown.pixels != surface->pixels || shown.width != surface->w ||
                 shown.height != surface->h;
  shown = {surface, surface->pixels, surface->w, surface->h, false};
  return changed;
}

SDL_Rect toSdl(const WindowRect& r) { return {r.x, r.y, r.width, r.height}; }

void showThroughRenderer(PlatformState& p) {
  SDL_UpdateTexture(p.texture, nullptr, backBuffer().data(), screenWidth * 4);
  int width = screenWidth;
  int height = screenHeight;
  SDL_GetRendererOutputSize(p.renderer, &width, &height);
  FramePlacement at = placeFrame(width, height);
  SDL_Rect to{at.x, at.y, screenWidth * at.scale, screenHeight * at.scale};
  SDL_SetRenderDrawColor(p.renderer, 0, 0, 0, 255);
  SDL_RenderClear(p.renderer);
  SDL_RenderCopy(p.renderer, p.texture, nullptr, &to);
  waitToPresent();
  SDL_RenderPresent(p.renderer);
  finishPresent();
}

// The usual 24 and 32 bit displays take our pixels as they are, less the
// alpha, which the window ignores; any other format goes through SDL's
// converting blit.
bool takesOurPixels(const SDL_Surface* surface) {
  Uint32 format = surface->format->format;
  return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

void convertIntoSurface(SDL_Surface* surface) {
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormatFrom(
      backBuffer().data(), screenWidth, screenHeight, 32, screenWidth * 4,
      SDL_PIXELFORMAT_ARGB8888);
  if (frame == nullptr) {
    return;
  }
  SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
  FramePlacement at = placeFrame(surface->w, surface->h);
  SDL_Rect to{at.x, at.y, screenWidth * at.scale, screenHeight * at.scale};
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  SDL_BlitScaled(frame, nullptr, surface, &to);
  SDL_FreeSurface(frame);
}

void showInFramebuffer(PlatformState& p) {
  SDL_Surface* surface = SDL_GetWindowSurface(p.window);
  if (surface == nullptr) {
    return;
  }
  bool whole = surfaceChanged(surface) || !takesOurPixels(surface);
  bool locked = SDL_MUSTLOCK(surface);
  if (!locked || SDL_LockSurface(surface) == 0) {
    if (takesOurPixels(surface)) {
      scaleFrameInto(backBuffer().data(), surface->pixels, surface->pitch,
                     surface->w, surface->h, whole);
    } else {
      convertIntoSurface(surface);
    }
    if (locked) {
      SDL_UnlockSurface(surface);
    }
  }
  waitToPresent();
  if (whole) {
    SDL_UpdateWindowSurface(p.window);
  } else {
    SDL_Rect area = toSdl(
        frameArea(placeFrame(surface->w, surface->h), surface->w, surface->h));
    SDL_UpdateWindowSurfaceRects(p.window, &area, 1);
  }
  finishPresent();
}

void showInWindow(PlatformState& p) {
  if (p.renderer != nullptr) {
    showThroughRenderer(p);
  } else {
    showInFramebuffer(p);
  }
}

}  // namespace

void redrawWholeWindow() { shownSurface().whole = true; }

void GfxPresent() {
  PlatformState& p = platformState();
  drawDebugText();
  finishFrameDrawing();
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
