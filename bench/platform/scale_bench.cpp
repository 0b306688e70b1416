// The window's share of a frame: the 640 x 480 frame written into window
// framebuffers of common screen sizes, scaled by whole steps. "steady" is a
// frame like most (the black around it already there), "resized" the first
// one after the window changed size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform.h"

namespace {

// A presented frame of many colours, as the scaler sees it.
void presentFrame() {
  SysSetHeadless(true);
  SysInit();
  for (int y = 0; y < screenHeight; y += 4) {
    for (int x = 0; x < screenWidth; x += 4) {
      GfxFillRect(x, y, x + 4, y + 4, GfxRgb(x % 256, y % 256, (x ^ y) % 256),
                  true);
    }
  }
  GfxPresent();
}

void BM_ScaleFrame(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  const bool withBorders = state.range(2) != 0;
  static bool presented = false;
  if (!presented) {
    presentFrame();
    presented = true;
  }
  std::vector<std::uint32_t> window(static_cast<size_t>(width) * height);
  for (auto _ : state) {
    GfxScalePresented(window.data(), width * 4, width, height, withBorders);
    benchmark::DoNotOptimize(window.data());
    benchmark::ClobberMemory();
  }
  int scale = std::max(1, std::min(width / screenWidth, height / screenHeight));
  state.SetLabel(std::to_string(scale) + "x" +
                 (withBorders ? " resized" : " steady"));
  state.SetBytesProcessed(state.iterations() * screenWidth * scale *
                          screenHeight * scale * 4);
}
BENCHMARK(BM_ScaleFrame)
    ->ArgNames({"w", "h", "borders"})
    ->Args({640, 480, 0})
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->Args({2560, 1440, 0})
    ->Args({3840, 2160, 0})
    ->Args({3840, 2160, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
