// How a destination axis walks its source: nearest neighbour in 16.16 fixed
// point, each destination pixel sampled at its centre. The plain drawing
// and the prepared copies of pictures share it, so both pick the same
// source pixel for every destination pixel.
#pragma once

#include <algorithm>
#include <cstdint>

// Dest [from, to) (to < from mirrors) from a source of `size` pixels,
// clipped to [0, limit): the clipped ends d0, d1 and the source position s0
// of d0 with its step ds. False if nothing remains.
inline bool axisSetup(int from, int to, int size, int limit, int& d0, int& d1,
                      std::int32_t& s0, std::int32_t& ds) {
  bool mirrored = to < from;
  int lo = mirrored ? to : from;
  int hi = mirrored ? from : to;
  int length = hi - lo;
  if (length <= 0 || size <= 0) {
    return false;
  }
  d0 = std::max(lo, 0);
  d1 = std::min(hi, limit);
  if (d0 >= d1) {
    return false;
  }
  std::int64_t step = (static_cast<std::int64_t>(size) << 16) / length;
  std::int64_t start = step / 2 + step * (d0 - lo);
  if (mirrored) {
    start = (static_cast<std::int64_t>(size) << 16) - 1 - start;
    step = -step;
  }
  s0 = static_cast<std::int32_t>(start);
  ds = static_cast<std::int32_t>(step);
  return true;
}
