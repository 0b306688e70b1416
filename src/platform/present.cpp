// One present: the debug lines on top, the buffer shown (window) or kept
// (headless), the pacing, the sound of the frame (headless) and the hook.
#include <SDL.h>

#include <algorithm>

#include "platform/debug_text.h"
#include "platform/frame_pacer.h"
#include "platform/platform.h"
#include "platform/platform_state.h"
#include "platform/sound_device.h"
#include "platform/text_fonts.h"

namespace {

void showInWindow(PlatformState& p) {
  SDL_UpdateTexture(p.texture, nullptr, backBuffer().data(), screenWidth * 4);
  SDL_RenderClear(p.renderer);
  SDL_RenderCopy(p.renderer, p.texture, nullptr, nullptr);
  waitToPresent();
  SDL_RenderPresent(p.renderer);
  finishPresent();
}

}  // namespace

void GfxPresent() {
  PlatformState& p = platformState();
  drawDebugText();
  std::copy(backBuffer().begin(), backBuffer().end(),
            presentedBuffer().begin());
  if (!p.headless && p.renderer != nullptr) {
    showInWindow(p);
  }
  mixPresentedFrame();
  ++p.presentedFrames;
  ageTextCache();
  if (p.presentHook) {
    p.presentHook();
  }
}
