// Opens the game's window through the platform, presents frames with a
// little drawing in each, and prints the intervals between presents.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "platform.h"

int main(int argc, char** argv) {
  int frames = argc > 1 ? std::atoi(argv[1]) : 600;
  SysSetWindowed(1);
  if (SysInit() != 0) {
    std::fprintf(stderr, "no window\n");
    return 1;
  }
  SysSetTitle("ツムギの夜間脱出");
  using Clock = std::chrono::steady_clock;
  std::vector<double> intervals;
  Clock::time_point last{};
  // A few frames to settle the window before measuring.
  for (int i = -10; i < frames; ++i) {
    if (SysPump() != 0) {
      break;
    }
    GfxClear();
    GfxFillRect((i * 4) % 600, 100, (i * 4) % 600 + 40, 140,
                GfxRgb(255, 200, 0), true);
    GfxTextFormat(10, 10, GfxRgb(255, 255, 255), "frame %d", i);
    GfxPresent();
    Clock::time_point now = Clock::now();
    if (i >= 0) {
      intervals.push_back(
          std::chrono::duration<double, std::milli>(now - last).count());
    }
    last = now;
  }
  SysEnd();
  if (intervals.empty()) {
    return 1;
  }
  double mean = std::accumulate(intervals.begin(), intervals.end(), 0.0) /
                intervals.size();
  std::vector<double> sorted = intervals;
  std::sort(sorted.begin(), sorted.end());
  double p99 = sorted[std::min(sorted.size() - 1,
                               static_cast<size_t>(sorted.size() * 0.99))];
  std::printf(
      "frames %zu  mean %.3f ms  p99 %.3f ms  min %.3f ms  max %.3f ms\n",
      intervals.size(), mean, p99, sorted.front(), sorted.back());
  return 0;
}
