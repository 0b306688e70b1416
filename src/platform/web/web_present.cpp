// One present in the page: the debug lines on top, the frame put on the
// canvas, the sound of the frame handed to the page's audio, and then the
// wait for the next of 60 frames a second on the clock, at a display
// refresh (a faster display skips refreshes; a hidden tab has none, so the
// game pauses there).
#include <emscripten.h>

#include <cstdint>
#include <vector>

#include "platform/debug_text.h"
#include "platform/frame_buffers.h"
#include "platform/platform.h"
#include "platform/platform_state.h"
#include "platform/sound_device.h"
#include "platform/text_fonts.h"
#include "platform/web/page.h"

namespace {

EM_JS(void, pageShowFrame, (const std::uint8_t* rgba),
      { Module.nightescape.showFrame(rgba); });

#ifdef NIGHTESCAPE_PAGE_WITHOUT_ASYNCIFY
// Only for measuring what Asyncify costs: the game runs to its end without
// ever giving the browser its turn, so this build serves a test page's
// unpaced run alone.
EM_JS(void, pageWaitForFrame, (), { Module.nightescape.frameDone(); });
#else
EM_ASYNC_JS(void, pageWaitForFrame, (),
            { await Module.nightescape.waitForFrame(); });
#endif

EM_JS(void, pageRestartPacing, (), { Module.nightescape.restartPacing(); });

// The canvas takes bytes R, G, B, A; the back buffer holds 0xAARRGGBB.
// Whole words with the red and blue bytes swapped keep the loop to a few
// vector instructions a pixel, and the page puts this buffer on the canvas
// where it lies in memory.
void showOnCanvas() {
  static std::vector<std::uint32_t> rgba(screenWidth * screenHeight);
  const std::uint32_t* from = presentedBuffer().data();
  std::uint32_t* to = rgba.data();
  for (int i = 0; i < screenWidth * screenHeight; ++i) {
    std::uint32_t p = from[i];
    to[i] = 0xFF000000u | (p & 0x0000FF00u) | ((p >> 16) & 0xFFu) |
            ((p & 0xFFu) << 16);
  }
  pageShowFrame(reinterpret_cast<const std::uint8_t*>(to));
}

}  // namespace

void restartPagePacing() {
  if (!platformState().headless) {
    pageRestartPacing();
  }
}

void GfxPresent() {
  PlatformState& p = platformState();
  drawDebugText();
  keepAsPresented();
  if (!p.headless) {
    showOnCanvas();
  }
  mixPresentedFrame();
  ++p.presentedFrames;
  ageTextCache();
  if (!p.headless) {
    pageWaitForFrame();
  }
  if (p.presentHook) {
    p.presentHook();
  }
}
