#include "platform/frame_pacer.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace {

struct FramePacer {
  Uint64 start = 0;
  long long frame = 0;
  bool running = false;
};

FramePacer& pacer() {
  static FramePacer p;
  return p;
}

// Sleeping is left this much before a deadline: the scheduler may oversleep
// by about a millisecond, the rest is spun.
constexpr double spinSeconds = 0.002;
// Further behind than this (a long load, a stall) the count starts anew
// rather than rushing frames to catch up.
constexpr double restartSeconds = 0.1;

}  // namespace

void restartFramePacing() { pacer().running = false; }

void waitForNextFrame() {
  FramePacer& p = pacer();
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  Uint64 now = SDL_GetPerformanceCounter();
  if (!p.running) {
    p.running = true;
    p.start = now;
    p.frame = 0;
    return;
  }
  ++p.frame;
  Uint64 deadline =
      p.start +
      static_cast<Uint64>(p.frame * static_cast<double>(frequency) / 60.0);
  if (now > deadline) {
    if (static_cast<double>(now - deadline) / frequency > restartSeconds) {
      p.start = now;
      p.frame = 0;
    }
    return;
  }
  double remaining = static_cast<double>(deadline - now) / frequency;
  if (remaining > spinSeconds) {
    std::this_thread::sleep_for(
        std::chrono::duration<double>(remaining - spinSeconds));
  }
  while (SDL_GetPerformanceCounter() < deadline) {
  }
}
