// What the platform's files share: the mode, the window, the back buffer
// and the hooks. One record that lives as long as the process.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/frame_buffers.h"
#include "platform/platform.h"

// The window's own types, for the desktop backend; the others leave them
// empty.
struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

struct PlatformState {
  bool headless = false;
  bool started = false;
  SDL_Window* window = nullptr;
  // Only when the player names a renderer through SDL_RENDER_DRIVER; the
  // window's own framebuffer shows the frames otherwise.
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  long long presentedFrames = 0;
  bool closeRequested = false;
  std::function<void()> presentHook;
  std::function<void()> waitHook;
  std::function<void(const KeyEvent&)> keyListener;
  FatalHandler fatalHandler;
};

PlatformState& platformState();

// The headless clock: milliseconds derived from the presents, 60 to the
// second, so that a headless run is the same on every machine and backend.
inline int headlessMillis(const PlatformState& p) {
  return static_cast<int>(p.presentedFrames * 1000 / 60);
}

// Handles the window's events between the loads of start-up, so that its
// close is seen while pictures and sounds load; true once the window was
// closed (the loads left then are skipped).
bool pumpWhileLoading();

// Once the window is open: a lost display or window ends the process with
// status 1 and one line, the audio stopped first.
void watchForLostDisplay();

// Calls the fatal handler, then prints the message on stderr; returns it.
std::string reportFatal(const FatalDataError& error);
// What the parts of the platform drop at SysEnd: the files, the keys, the
// pictures, the draw state and its count of copy uses, the debug text and
// the back buffers.
void dropPlatformRecords();

// The next present writes and hands over the whole window, black around
// the frame included: after the window was resized, uncovered or opened.
void redrawWholeWindow();
// Forgets the surface last shown, as a fresh process knows none: SysEnd.
void forgetShownSurface();

// Before the video subsystem starts: leaves out the drivers that could only
// complain (see video_driver.cpp); the player's SDL_VIDEODRIVER still wins.
void chooseVideoDrivers();

// The game's icon on the window, from the picture built into the game;
// without it the window simply has none.
void setWindowIcon(SDL_Window* window);

// What the parts of the platform drop at SysEnd.
void closeAllFiles();
void releaseKeyBoard();
void dropImages();
void resetDrawState();  // the draw listener stays
