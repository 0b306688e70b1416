// The parts of start-up and shutdown that every backend shares: the record,
// the settings made before SysInit, the hooks and the fatal error's report.
#include <cstdio>
#include <string>

#include "platform/fast_drawing.h"
#include "platform/frame_buffers.h"
#include "platform/platform.h"
#include "platform/platform_state.h"

// Keeps the one platform record, made on first use, together with the calls that set it up and
// report its end. The setters write straight into the record, which start-up, the event pump and
// shutdown then read. SysEnd leaves the headless flag and the hooks in place, while SysReset
// replaces the whole record.
PlatformState& platformState() {
  static PlatformState state;
  return state;
}

void SysSetHeadless(bool headless) { platformState().headless = headless; }

bool SysIsHeadless() { return platformState().headless; }

int SysSetWindowed(int) { return 0; }

int SysUseArchives(int) { return 0; }

void SysSetWaitHook(std::function<void()> hook) {
  platformState().waitHook = std::move(hook);
}

void SysRequestClose() { platformState().closeRequested = true; }

void SysSetPresentHook(std::function<void()> hook) {
  platformState().presentHook = std::move(hook);
}

long long SysPresentedFrames() { return platformState().presentedFrames; }

std::string FatalDataError::message() const {
  return file + ":" + std::to_string(line) + ":" + std::to_string(column) +
         ": " + what;
}

void SysSetFatalHandler(FatalHandler handler) {
  platformState().fatalHandler = std::move(handler);
}

// The handler runs before anything is printed, so one that throws leaves no message on stderr and
// the caller never gets the text back.
std::string reportFatal(const FatalDataError& error) {
  if (platformState().fatalHandler) {
    platformState().fatalHandler(error);
  }
  std::string text = error.message();
  std::fprintf(stderr, "%s\n", text.c_str());
  std::fflush(stderr);
  return text;
}

// SysEnd calls this after the sound, the fonts and the window are closed.
void dropPlatformRecords() {
  closeAllFiles();
  releaseKeyBoard();
  dropImages();
  resetDrawState();
  resetPictureUseClock();
  DbgClear();
  resetFrameBuffers();
}
