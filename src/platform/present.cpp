// One present: the debug lines on top, the buffer shown (window) or kept
// (headless), the pacing, the sound of the frame (headless) and the hook.
#include <SDL.h>

#include <cstdint>

#include "platform/debug_text.h"
#include "platform/draw_list.h"
#include "platform/frame_buffers.h"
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
  SDL_UpdateTexture(p.texture, nullptr, backBuffer(), screenWidth * 4);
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
      backBuffer(), screenWidth, screenHeight, 32, screenWidth * 4,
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

// A framebuffer that is the frame exactly: the frame's size, our pixels,
// rows without padding. The back buffer then lives in it (drawIntoWindow).
bool holdsTheFrame(const SDL_Surface* surface) {
  return takesOurPixels(surface) && surface->w == screenWidth &&
         surface->h == screenHeight && surface->pitch == screenWidth * 4 &&
         !SDL_MUSTLOCK(surface);
}

// Copied, scaled or converted into a framebuffer of any other kind.
void copyIntoFramebuffer(SDL_Surface* surface, bool whole) {
  bool locked = SDL_MUSTLOCK(surface);
  if (!locked || SDL_LockSurface(surface) == 0) {
    if (takesOurPixels(surface)) {
      scaleFrameInto(backBuffer(), surface->pixels, surface->pitch, surface->w,
                     surface->h, whole);
    } else {
      convertIntoSurface(surface);
    }
    if (locked) {
      SDL_UnlockSurface(surface);
    }
  }
}

// Into the framebuffer SDL gives now: the back buffer moves into it where
// it holds the frame exactly, else the frame is copied. `waited`: the
// hand-over's moment has come already.
void showInNewestFramebuffer(PlatformState& p, bool waited) {
  SDL_Surface* surface = SDL_GetWindowSurface(p.window);
  if (surface == nullptr) {
    return;
  }
  bool whole = surfaceChanged(surface) || !takesOurPixels(surface);
  bool into = holdsTheFrame(surface);
  if (into) {
    drawIntoWindow(static_cast<std::uint32_t*>(surface->pixels));
    backBuffer();  // the clear finished
  } else {
    drawIntoOwnBuffer();
    copyIntoFramebuffer(surface, whole);
  }
  if (!waited) {
    waitToPresent();
  }
  if (whole || into) {
    SDL_UpdateWindowSurface(p.window);
  } else {
    SDL_Rect area = toSdl(
        frameArea(placeFrame(surface->w, surface->h), surface->w, surface->h));
    SDL_UpdateWindowSurfaceRects(p.window, &area, 1);
  }
}

// A frame drawn into the window's framebuffer is only handed over. SDL
// refuses that when it has given the framebuffer up (a resize whose event
// is not seen yet): the frame then leaves it while its pixels are still
// there, for the framebuffer SDL gives next.
void showInFramebuffer(PlatformState& p) {
  if (drawsIntoWindow() && !shownSurface().whole) {
    backBuffer();  // the clear finished
    waitToPresent();
    if (SDL_UpdateWindowSurface(p.window) != 0) {
      drawIntoOwnBuffer();
      showInNewestFramebuffer(p, true);
    }
  } else {
    showInNewestFramebuffer(p, false);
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

// A resize takes the window's framebuffer away at the next
// SDL_GetWindowSurface: the frame leaves it now, while it is there.
void redrawWholeWindow() {
  shownSurface().whole = true;
  drawIntoOwnBuffer();
}

void forgetShownSurface() { shownSurface() = ShownSurface{}; }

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
