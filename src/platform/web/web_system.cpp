// Start-up, the pump, the clock and shutdown of the page. The page's
// JavaScript (page_glue.js) holds the canvas, the keyboard's listeners, the
// audio and the saved rankings; the game's loop stays a loop, and the
// browser gets its turn at each present and each wait (Asyncify).
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/platform.h"
#include "platform/platform_state.h"
#include "platform/sound_device.h"
#include "platform/text_fonts.h"
#include "platform/web/page.h"

namespace {

EM_JS(void, pageSetTitle, (const char* title),
      { document.title = UTF8ToString(title); });

EM_JS(void, pageShowFatal, (const char* text),
      { Module.nightescape.showFatal(UTF8ToString(text)); });

EM_JS(void, pageEnded, (), { Module.nightescape.ended(); });

#ifdef NIGHTESCAPE_PAGE_WITHOUT_ASYNCIFY
EM_JS(void, pageSleep, (int), {});
#else
EM_ASYNC_JS(void, pageSleep, (int milliseconds),
            { await Module.nightescape.sleep(milliseconds); });
#endif

}  // namespace

int SysInit() {
  PlatformState& p = platformState();
  if (p.started) {
    return 0;
  }
  startFonts();
  startSound(p.headless);
  p.started = true;
  p.presentedFrames = 0;
  restartPagePacing();
  return 0;
}

void SysSetTitle(const std::string& utf8Title) {
  if (!platformState().headless) {
    pageSetTitle(utf8Title.c_str());
  }
}

// The page's events arrive while the game waits at a present or a wait; a
// hidden tab holds the game at its next present.
int SysPump() { return platformState().closeRequested ? 1 : 0; }

bool pumpWhileLoading() { return false; }

void SysWait(int milliseconds) {
  PlatformState& p = platformState();
  if (p.waitHook) {
    p.waitHook();
  }
  if (p.headless) {
    return;
  }
  pageSleep(std::max(0, milliseconds));
}

int SysMillis() {
  const PlatformState& p = platformState();
  if (p.headless) {
    return headlessMillis(p);
  }
  return static_cast<int>(emscripten_get_now());
}

void SysEnd() {
  PlatformState& p = platformState();
  if (p.started && !p.headless) {
    pageEnded();
  }
  endSound();
  endFonts();
  p.started = false;
  p.closeRequested = false;
  p.presentedFrames = 0;
  dropPlatformRecords();
}

void SysReset() {
  SysEnd();
  platformState() = PlatformState{};
  GfxSetDrawListener(nullptr);
  SndSetPlayListener(nullptr);
}

void SysFatal(const std::string& file, int line, int column,
              const std::string& what) {
  std::string text = reportFatal(FatalDataError{file, line, column, what});
  if (!platformState().headless) {
    pageShowFatal(text.c_str());
  }
  SysEnd();
  emscripten_force_exit(1);
  __builtin_unreachable();
}

void watchForLostDisplay() {}

// The page has no window of its own to put a box over: the text stands
// below the canvas.
bool SysShowErrorBox(const std::string& text) {
  if (platformState().headless) {
    return false;
  }
  pageShowFatal(text.c_str());
  return true;
}
