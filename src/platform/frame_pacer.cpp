#include "platform/frame_pacer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

constexpr int recentPresents = 120;

struct FramePacer {
  bool running = false;
  Uint64 start = 0;
  long long frame = 0;
  Uint64 deadline = 0;
  Uint64 handedOver = 0;
  Uint64 durations[recentPresents] = {};
  int nextDuration = 0;
};

FramePacer& pacer() {
  static FramePacer p;
  return p;
}

double frequency() {
  return static_cast<double>(SDL_GetPerformanceFrequency());
}

// Sleeping stops this long before a target: the scheduler may oversleep
// by a millisecond or more, the rest is spun.
constexpr double spinSeconds = 0.002;
constexpr double wakeEarlySeconds = 0.001;
// Further behind than this (a long load, a stall) the count starts anew
// rather than rushing frames to catch up.
constexpr double restartSeconds = 0.1;
// The hand-over never starts earlier than this before the deadline.
constexpr double maxLeadSeconds = 0.010;

void sleepUntil(Uint64 target, double marginSeconds) {
  Uint64 now = SDL_GetPerformanceCounter();
  if (now >= target) {
    return;
  }
  double remaining = (target - now) / frequency();
  if (remaining > marginSeconds) {
    std::this_thread::sleep_for(
        std::chrono::duration<double>(remaining - marginSeconds));
  }
}

void waitUntil(Uint64 target) {
  sleepUntil(target, spinSeconds);
  while (SDL_GetPerformanceCounter() < target) {
  }
}

// As long as the slowest of the recent presents.
Uint64 leadTime(const FramePacer& p) {
  Uint64 longest = *std::max_element(p.durations, p.durations + recentPresents);
  return std::min(longest, static_cast<Uint64>(maxLeadSeconds * frequency()));
}

}  // namespace

void restartFramePacing() { pacer().running = false; }

void waitToPresent() {
  FramePacer& p = pacer();
  Uint64 now = SDL_GetPerformanceCounter();
  if (!p.running) {
    p.running = true;
    p.start = now;
    p.frame = 0;
    p.deadline = now;
  } else {
    ++p.frame;
    p.deadline = p.start + static_cast<Uint64>(p.frame * frequency() / 60.0);
    if (now > p.deadline && (now - p.deadline) / frequency() > restartSeconds) {
      p.start = now;
      p.frame = 0;
      p.deadline = now;
    }
  }
  Uint64 lead = leadTime(p);
  // Oversleeping here only eats into the lead, so this wait does not spin;
  // it wakes a little early instead.
  if (p.deadline > lead) {
    sleepUntil(p.deadline - lead, wakeEarlySeconds);
  }
  p.handedOver = SDL_GetPerformanceCounter();
}

void finishPresent() {
  FramePacer& p = pacer();
  p.durations[p.nextDuration] = SDL_GetPerformanceCounter() - p.handedOver;
  p.nextDuration = (p.nextDuration + 1) % recentPresents;
  waitUntil(p.deadline);
}
