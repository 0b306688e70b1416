// When each frame reached the display: the moment SDL_UpdateWindowSurface
// (or its Rects form) returned, before any wait of a pacer, taken by
// wrapping both calls in the program this file is linked into. The bare
// program and the game are timed by the same wrapper.
#pragma once

#include <cstddef>

struct ShownFrames {
  long long count = 0;
  long long firstNanos = 0;  // CLOCK_MONOTONIC of the first return
  long long lastNanos = 0;
};

const ShownFrames& shownFrames();

// CLOCK_MONOTONIC and the CPU time of the whole process (every thread), ns.
long long monotonicNanos();
long long processCpuNanos();

// Nanoseconds from exec to the first frame shown: the launching script puts
// its clock (date +%s%N, CLOCK_REALTIME) in BENCH_EXEC_NS just before exec.
// -1 when it did not.
double execToFirstShownMs();

// Resident memory now (VmRSS), MB.
double residentMb();

// Intervals between shown frames, from the |from|th shown frame on, in ms:
// counted into a fixed table so that recording them costs no memory that
// grows with the run.
struct IntervalStats {
  long long count = 0;
  double mean = 0;
  double p50 = 0;
  double p99 = 0;
  double max = 0;
};
void startIntervals(long long from);
IntervalStats intervalStats();
