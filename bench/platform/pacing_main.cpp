// Opens the game's window through the platform, presents frames with a
// little drawing in each, and prints the intervals between presents, the
// CPU time per frame (nearly all of it the present) and the peak resident
// memory. SDL_RENDER_DRIVER=software compares the renderer's way of
// presenting with the window framebuffer's.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include "platform.h"

namespace {

double cpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 +
         (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

double peakMb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) {
      return std::stol(line.substr(6)) / 1024.0;
    }
  }
  return 0;
}

}  // namespace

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
  double cpuStart = 0;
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
    if (i == 0) {
      cpuStart = cpuMs();
    }
    if (i >= 0) {
      intervals.push_back(
          std::chrono::duration<double, std::milli>(now - last).count());
    }
    last = now;
  }
  double cpuPerFrame =
      (cpuMs() - cpuStart) / std::max<size_t>(1, intervals.size());
  double peak = peakMb();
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
  std::printf("CPU %.3f ms a frame, peak resident %.1f MB\n", cpuPerFrame,
              peak);
  return 0;
}
