// One present in the page: the debug lines on top, the frame put on the
// canvas, the sound of the frame handed to the page's audio, and then the
// wait for the next of 60 frames a second on the clock, at a display
// refresh (a faster display skips refreshes; a hidden tab has none, so the
// game pauses there).
#include <emscripten.h>
#include <wasm_simd128.h>

#include <cstdint>
#include <vector>

#include "platform/debug_text.h"
#include "platform/draw_list.h"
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

// The canvas takes bytes R, G, B, A; the back buffer holds 0xAARRGGBB, in
// memory B, G, R, A. One byte shuffle reorders four pixels at a time, and
// the page puts this buffer on the canvas where it lies in memory.
void showOnCanvas() {
  static std::vector<std::uint32_t> rgba(screenWidth * screenHeight);
  static_assert(screenWidth * screenHeight % 4 == 0);
  const std::uint32_t* from = presentedBuffer().data();
  std::uint32_t* to = rgba.data();
  const v128_t opaque = wasm_i32x4_splat(static_cast<int>(0xFF000000u));
  for (int i = 0; i < screenWidth * screenHeight; i += 4) {
    v128_t p = wasm_v128_load(from + i);
    p = wasm_i8x16_shuffle(p, p, 2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13,
                           12, 15);
    wasm_v128_store(to + i, wasm_v128_or(p, opaque));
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
  finishFrameDrawing();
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
