/*
 * Defines SDL's two window-surface update functions itself, so that the program's calls land here,
 * go on to SDL's own versions and are timed once those return. Both feed one process-wide record:
 * a running frame count, the first and last moments, and a table of intervals. startIntervals
 * clears the table but leaves the count and the moments, and intervalStats reads the figures back
 * from it.
 */
#include "shown_frames.h"

#include <SDL.h>
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace {

constexpr long long second = 1000000000LL;
// 0.01 ms bins up to 100 ms; longer intervals land in the last one (the
// maximum is kept exactly).
constexpr int bins = 10000;
constexpr double binMs = 0.01;

struct Recorder {
  ShownFrames shown;
  // An interval is kept once the total shown count exceeds this: with 60, the first one kept runs
  // from the 60th shown frame to the 61st.
  long long from = 1;
  long long counts[bins] = {};
  long long counted = 0;
  double sumMs = 0;
  double maxMs = 0;
};

Recorder& recorder() {
  static Recorder r;
  return r;
}

void noteShown() {
  Recorder& r = recorder();
  long long t = monotonicNanos();
  ++r.shown.count;
  if (r.shown.count == 1) {
    r.shown.firstNanos = t;
  } else if (r.shown.count > r.from) {
    double ms = static_cast<double>(t - r.shown.lastNanos) / 1e6;
    // 16.674 ms goes to bin 1667; 250 ms is clamped to bin 9999.
    ++r.counts[std::min(bins - 1, static_cast<int>(ms / binMs))];
    ++r.counted;
    r.sumMs += ms;
    r.maxMs = std::max(r.maxMs, ms);
  }
  r.shown.lastNanos = t;
}

// RTLD_NEXT searches past this program's own definition; finding the wrapper again would make it
// call itself without end.
template <typename F>
F real(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// Walks up to the bin holding the wanted interval and gives its upper edge, capped at the exact
// maximum: of 100 intervals, a share of 0.5 picks the 51st shortest, and bin 1667 reads 16.68 ms.
// With none counted the result is 0.
double binPercentile(const Recorder& r, double share) {
  long long wanted = static_cast<long long>(r.counted * share), seen = 0;
  for (int b = 0; b < bins; ++b) {
    seen += r.counts[b];
    if (seen > wanted) {
      return std::min(r.maxMs, (b + 1) * binMs);
    }
  }
  return r.maxMs;
}

}  // namespace

extern "C" int SDL_UpdateWindowSurface(SDL_Window* window) {
  using Update = int (*)(SDL_Window*);
  static Update update = real<Update>("SDL_UpdateWindowSurface");
  int result = update(window);
  noteShown();
  return result;
}

extern "C" int SDL_UpdateWindowSurfaceRects(SDL_Window* window,
                                            const SDL_Rect* rects, int count) {
  using Update = int (*)(SDL_Window*, const SDL_Rect*, int);
  static Update update = real<Update>("SDL_UpdateWindowSurfaceRects");
  int result = update(window, rects, count);
  noteShown();
  return result;
}

const ShownFrames& shownFrames() { return recorder().shown; }

long long monotonicNanos() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * second + t.tv_nsec;
}

long long processCpuNanos() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * second + t.tv_nsec;
}

double execToFirstShownMs() {
  const char* exec = std::getenv("BENCH_EXEC_NS");
  const ShownFrames& s = shownFrames();
  // Before the first shown frame there is no moment to convert, so that gives -1 too.
  if (exec == nullptr || s.count == 0) {
    return -1;
  }
  timespec real{};
  clock_gettime(CLOCK_REALTIME, &real);
  // The first frame's moment on the real-time clock: now less the time
  // since, on the monotonic clock.
  long long firstReal =
      real.tv_sec * second + real.tv_nsec - (monotonicNanos() - s.firstNanos);
  return static_cast<double>(firstReal - std::atoll(exec)) / 1e6;
}

// The second statm field counts resident pages: 25600 pages of 4096 bytes give 100 MB. A failed
// open or parse gives 0.
double residentMb() {
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (f == nullptr) {
    return 0;
  }
  long pages = 0, resident = 0;
  int read = std::fscanf(f, "%ld %ld", &pages, &resident);
  std::fclose(f);
  return read == 2 ? resident * (sysconf(_SC_PAGESIZE) / 1048576.0) : 0;
}

void startIntervals(long long from) {
  Recorder& r = recorder();
  r.from = from;
  std::fill(std::begin(r.counts), std::end(r.counts), 0);
  r.counted = 0;
  r.sumMs = 0;
  r.maxMs = 0;
}

IntervalStats intervalStats() {
  const Recorder& r = recorder();
  IntervalStats s;
  s.count = r.counted;
  s.mean = r.counted == 0 ? 0 : r.sumMs / r.counted;
  s.p50 = binPercentile(r, 0.5);
  s.p99 = binPercentile(r, 0.99);
  s.max = r.maxMs;
  return s;
}
