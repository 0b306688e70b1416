// Start-up, the event pump, the clock and shutdown of the window and of
// the headless mode on the desktop.
#include <SDL.h>
#include <SDL_ttf.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/frame_pacer.h"
#include "platform/image_store.h"
#include "platform/keys_sdl.h"
#include "platform/platform.h"
#include "platform/platform_state.h"
#include "platform/sound_device.h"
#include "platform/text_fonts.h"

namespace {

struct WindowActivity {
  bool minimised = false;
  bool unfocused = false;
  bool suspended() const { return minimised || unfocused; }
};

WindowActivity& activity() {
  static WindowActivity a;
  return a;
}

const char* const defaultTitle = "ツムギの夜間脱出";

std::string& pendingTitle() {
  static std::string title = defaultTitle;
  return title;
}

// SDL drops the reason a display driver failed when it falls back; asking
// the drivers the environment points at again gets it for the message.
std::string whyNoDisplay() {
  struct Display {
    const char* variable;
    const char* driver;
  };
  std::string why;
  for (Display d :
       {Display{"DISPLAY", "x11"}, Display{"WAYLAND_DISPLAY", "wayland"}}) {
    const char* value = SDL_getenv(d.variable);
    if (value == nullptr || *value == '\0') {
      continue;
    }
    why += why.empty() ? "" : "; ";
    why += std::string(d.driver) + " on " + value + ": ";
    if (SDL_VideoInit(d.driver) == 0) {
      SDL_VideoQuit();
      why += "answered only when asked again";
    } else {
      why += SDL_GetError();
    }
  }
  return why.empty() ? "neither DISPLAY nor WAYLAND_DISPLAY is set" : why;
}

// SDL falls back to drivers that show nothing when no display server
// answers; a window there would run on unseen. They are used only when the
// player names them through SDL's own variable.
bool showsOnADisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) {
    return false;
  }
  std::string name = driver;
  if (name != "offscreen" && name != "dummy") {
    return true;
  }
  // The variable may list several drivers, separated by commas.
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  std::string list = asked != nullptr ? asked : "";
  for (size_t start = 0; start <= list.size();) {
    size_t end = std::min(list.find(',', start), list.size());
    if (SDL_strcasecmp(list.substr(start, end - start).c_str(), driver) == 0) {
      return true;
    }
    start = end + 1;
  }
  return false;
}

// A renderer only for a player who names one: the window's framebuffer
// takes the one finished picture per frame with a single copy.
bool openRenderer(PlatformState& p) {
  // No PRESENTVSYNC: the frame pacer alone decides when a frame shows.
  p.renderer = SDL_CreateRenderer(p.window, -1, 0);
  if (p.renderer == nullptr) {
    std::fprintf(stderr, "cannot create the renderer: %s\n", SDL_GetError());
    return false;
  }
  p.texture =
      SDL_CreateTexture(p.renderer, SDL_PIXELFORMAT_ARGB8888,
                        SDL_TEXTUREACCESS_STREAMING, screenWidth, screenHeight);
  if (p.texture == nullptr) {
    std::fprintf(stderr, "cannot create the screen texture: %s\n",
                 SDL_GetError());
    return false;
  }
  // Enlarged by whole steps, every pixel stays a sharp square.
  SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeNearest);
  return true;
}

bool openWindow(PlatformState& p) {
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  // Left to itself SDL puts a window's framebuffer behind a GL texture and
  // loads a whole GL driver (a software one on most machines) for a single
  // 640 x 480 copy per frame. The player's own SDL variables still win.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0",
                          SDL_HINT_DEFAULT);
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  chooseVideoDrivers();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "no display to open the window on (%s)\n",
                 SDL_GetError());
    return false;
  }
  if (!showsOnADisplay()) {
    std::string driver = SDL_GetCurrentVideoDriver();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    std::fprintf(stderr,
                 "no display to open the window on (%s; SDL fell back to "
                 "its %s driver, which shows nothing)\n",
                 whyNoDisplay().c_str(), driver.c_str());
    return false;
  }
  // The fonts' configuration is read while the window is made. Started
  // before the video subsystem, it slowed that down by more than it took.
  startFonts();
  // It opens at the frame's own size; a player who enlarges or maximises
  // it gets the frame scaled by whole steps (window_scale.h). Smaller, the
  // picture would lose its edges.
  p.window = SDL_CreateWindow(pendingTitle().c_str(), SDL_WINDOWPOS_CENTERED,
                              SDL_WINDOWPOS_CENTERED, screenWidth, screenHeight,
                              SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
  if (p.window == nullptr) {
    std::fprintf(stderr, "cannot open the window: %s\n", SDL_GetError());
    return false;
  }
  SDL_SetWindowMinimumSize(p.window, screenWidth, screenHeight);
  setWindowIcon(p.window);
  redrawWholeWindow();
  bool rendererAsked = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
  if (rendererAsked || SDL_GetWindowSurface(p.window) == nullptr) {
    if (!openRenderer(p)) {
      return false;
    }
  }
  SDL_StartTextInput();
  watchForLostDisplay();
  return true;
}

void handleWindowEvent(const SDL_WindowEvent& e) {
  WindowActivity& a = activity();
  switch (e.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      a.minimised = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      a.minimised = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      a.unfocused = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      a.unfocused = false;
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED:
      redrawWholeWindow();
      break;
    case SDL_WINDOWEVENT_CLOSE:
      platformState().closeRequested = true;
      break;
    default:
      break;
  }
}

void handleEvent(const SDL_Event& event) {
  if (event.type == SDL_QUIT) {
    platformState().closeRequested = true;
  } else if (event.type == SDL_WINDOWEVENT) {
    handleWindowEvent(event.window);
  } else {
    handleKeyEvent(event);
  }
}

// Only after the window really went away (a focus-lost or minimised event
// arrived): a window that never gets focus at all, as under a bare X server,
// keeps running.
void waitWhileSuspended() {
  if (!activity().suspended() || platformState().closeRequested) {
    return;
  }
  pauseSound(true);
  SDL_Event event;
  while (activity().suspended() && !platformState().closeRequested &&
         SDL_WaitEvent(&event)) {
    handleEvent(event);
  }
  pauseSound(false);
  restartFramePacing();
}

// True when there is a window whose events were handled.
bool handleWindowEvents(const PlatformState& p) {
  if (p.headless || p.window == nullptr) {
    return false;
  }
  // One pump a frame: each SDL_PollEvent would ask the display server
  // again, once more than there are events.
  SDL_PumpEvents();
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT,
                        SDL_LASTEVENT) > 0) {
    handleEvent(event);
  }
  return true;
}

bool& loadedSinceTrim() {
  static bool loaded = false;
  return loaded;
}

}  // namespace

int SysInit() {
  PlatformState& p = platformState();
  if (p.started) {
    return 0;
  }
  // Every block of 128 KB or more (a picture, a decode's buffer, a sound's
  // samples) in pages of its own, given back when it is freed: by default
  // the bound rises with each such block freed, and the next pictures land
  // in the heap, whose free pages the process keeps.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  // Headless needs no subsystem: drawing and decoding are ours, SDL_ttf
  // works on plain surfaces, and no display server is probed.
  if (SDL_Init(0) != 0) {
    return -1;
  }
  if (!p.headless && !openWindow(p)) {
    SysEnd();
    return -1;
  }
  startFonts();
  startSound(p.headless);
  p.started = true;
  p.presentedFrames = 0;
  restartFramePacing();
  return 0;
}

void SysSetTitle(const std::string& utf8Title) {
  pendingTitle() = utf8Title;
  if (platformState().window != nullptr) {
    SDL_SetWindowTitle(platformState().window, utf8Title.c_str());
  }
}

int SysPump() {
  PlatformState& p = platformState();
  // The loads before leave the decoders' buffers freed in the heap: given
  // back once, at the first frame after them.
  if (loadedSinceTrim()) {
    loadedSinceTrim() = false;
    compactWaitingPictures();
    malloc_trim(0);
  }
  if (handleWindowEvents(p)) {
    waitWhileSuspended();
  }
  return p.closeRequested ? 1 : 0;
}

bool pumpWhileLoading() {
  PlatformState& p = platformState();
  loadedSinceTrim() = true;
  handleWindowEvents(p);
  return p.closeRequested && !p.headless;
}

void SysWait(int milliseconds) {
  PlatformState& p = platformState();
  if (p.waitHook) {
    p.waitHook();
  }
  if (p.headless) {
    return;
  }
  SDL_Delay(static_cast<Uint32>(std::max(0, milliseconds)));
}

int SysMillis() {
  const PlatformState& p = platformState();
  if (p.headless) {
    return headlessMillis(p);
  }
  return static_cast<int>(SDL_GetTicks64());
}

void SysEnd() {
  PlatformState& p = platformState();
  endSound();
  endFonts();
  if (p.texture != nullptr) {
    SDL_DestroyTexture(p.texture);
    p.texture = nullptr;
  }
  if (p.renderer != nullptr) {
    SDL_DestroyRenderer(p.renderer);
    p.renderer = nullptr;
  }
  if (p.window != nullptr) {
    SDL_DestroyWindow(p.window);
    p.window = nullptr;
  }
  SDL_Quit();
  p.started = false;
  p.closeRequested = false;
  p.presentedFrames = 0;
  activity() = WindowActivity{};
  resetFramePacer();
  forgetShownSurface();
  dropPlatformRecords();
  // The pictures and sounds just dropped leave the heap full of free pages
  // that the allocator would otherwise keep: a game started again in the
  // same process (a test, a tool, the soak) would grow by them each time.
  malloc_trim(0);
}

void SysReset() {
  SysEnd();
  platformState() = PlatformState{};
  pendingTitle() = defaultTitle;
  GfxSetDrawListener(nullptr);
  SndSetPlayListener(nullptr);
}

void SysFatal(const std::string& file, int line, int column,
              const std::string& what) {
  FatalDataError error{file, line, column, what};
  std::string text = reportFatal(error);
  if (platformState().window != nullptr) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, pendingTitle().c_str(),
                             text.c_str(), platformState().window);
  }
  SysEnd();
  std::exit(1);
}
