#include "platform/frame_pacer.h"

#include <sys/prctl.h>
#include <time.h>

#include <algorithm>
#include <cerrno>

namespace {

using Nanos = long long;

constexpr Nanos second = 1000000000LL;
constexpr int recentPresents = 120;

struct FramePacer {
  bool running = false;
  bool slackSet = false;
  Nanos start = 0;
  long long frame = 0;
  Nanos deadline = 0;
  Nanos handedOver = 0;
  Nanos durations[recentPresents] = {};
  int nextDuration = 0;
};

FramePacer& pacer() {
  static FramePacer p;
  return p;
}

// The clock that clock_nanosleep sleeps on, so that a wake-up target and
// the time read after it agree to the nanosecond.
Nanos now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * second + t.tv_nsec;
}

// Further behind than this (a long load, a stall) the count starts anew
// rather than rushing frames to catch up.
constexpr Nanos restartNanos = 100000000;
// The hand-over never starts earlier than this before the deadline.
constexpr Nanos maxLeadNanos = 10000000;

// Sleeps until the clock reads target, on an absolute target, so that a
// signal or a late start does not stretch the wait.
void sleepUntil(Nanos target) {
  timespec t{static_cast<time_t>(target / second),
             static_cast<long>(target % second)};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) ==
         EINTR) {
  }
}

// As long as the slowest of the recent presents.
Nanos leadTime(const FramePacer& p) {
  Nanos longest = *std::max_element(p.durations, p.durations + recentPresents);
  return std::min(longest, maxLeadNanos);
}

// The kernel lets a normal thread's timers fire up to 50 microseconds late
// so that it can batch wake-ups; a frame deadline wants them on time.
void askForPreciseTimers(FramePacer& p) {
  if (!p.slackSet) {
    p.slackSet = true;
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
  }
}

}  // namespace

void restartFramePacing() { pacer().running = false; }

void resetFramePacer() { pacer() = FramePacer{}; }

void waitToPresent() {
  FramePacer& p = pacer();
  askForPreciseTimers(p);
  Nanos t = now();
  if (!p.running) {
    p.running = true;
    p.start = t;
    p.frame = 0;
    p.deadline = t;
  } else {
    ++p.frame;
    p.deadline = p.start + p.frame * second / 60;
    if (t - p.deadline > restartNanos) {
      p.start = t;
      p.frame = 0;
      p.deadline = t;
    }
  }
  // Waking late here only eats into the lead, so this wait is not watched.
  Nanos handOver = p.deadline - leadTime(p);
  if (t < handOver) {
    sleepUntil(handOver);
  }
  p.handedOver = now();
}

void finishPresent() {
  FramePacer& p = pacer();
  p.durations[p.nextDuration] = now() - p.handedOver;
  p.nextDuration = (p.nextDuration + 1) % recentPresents;
  // A sleeper wakes a few tens of microseconds late; the deadlines are
  // absolute, so that lateness never adds up from frame to frame, and
  // watching the clock through it would cost more than a frame's drawing.
  if (now() < p.deadline) {
    sleepUntil(p.deadline);
  }
}
