// The window's share of a frame: the 640 x 480 frame written into window
// framebuffers of common screen sizes, scaled by whole steps. "steady" is a
// frame like most (the black around it already there), "resized" the first
// one after the window changed size.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform.h"
#include "window_scale.h"

namespace {

void BM_ScaleFrame(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  const bool withBorders = state.range(2) != 0;
  std::vector<std::uint32_t> frame(screenWidth * screenHeight);
  for (size_t i = 0; i < frame.size(); ++i) {
    frame[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u);
  }
  std::vector<std::uint32_t> window(static_cast<size_t>(width) * height);
  for (auto _ : state) {
    scaleFrameInto(frame.data(), window.data(), width * 4, width, height,
                   withBorders);
    benchmark::DoNotOptimize(window.data());
    benchmark::ClobberMemory();
  }
  FramePlacement at = placeFrame(width, height);
  state.SetLabel(std::to_string(at.scale) + "x" +
                 (withBorders ? " resized" : " steady"));
  state.SetBytesProcessed(state.iterations() * screenWidth * at.scale *
                          screenHeight * at.scale * 4);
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
