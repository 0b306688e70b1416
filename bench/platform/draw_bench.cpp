// One frame of the game's heaviest drawing: a full-screen picture and a
// thousand 32 x 32 chips at night brightness.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "platform.h"

namespace {

struct Pictures {
  int screen = -1;
  int chips[20] = {};
};

// Pictures made by the platform itself: drawn, presented, saved, loaded.
Pictures makePictures() {
  SysSetHeadless(true);
  SysInit();
  for (int y = 0; y < screenHeight; y += 16) {
    for (int x = 0; x < screenWidth; x += 16) {
      // Red follows x and green follows y, each wrapping at 256: the tile at x = 272 has red 16.
      GfxFillRect(x, y, x + 16, y + 16, GfxRgb(x % 256, y % 256, 90), true);
    }
  }
  GfxPresent();
  std::string path = "/tmp/platform_draw_bench.png";
  GfxSavePresentedPng(path);
  Pictures p;
  p.screen = GfxLoadImage(path);
  GfxLoadStrip(path, 20, 20, 1, 32, 32, p.chips);
  // Both loads read the file, so it is removed only after them.
  std::remove(path.c_str());
  return p;
}

const Pictures& pictures() {
  // Built on the first call and shared by the three benchmarks, which ask for it before their
  // timed loops so that making the pictures is not measured.
  static Pictures p = makePictures();
  return p;
}

void drawFrame(const Pictures& p, bool transparentChips) {
  GfxClear();
  GfxSetBright(130, 130, 130);
  GfxDraw(0, 0, p.screen, false);
  for (int i = 0; i < 1000; ++i) {
    // The multipliers scatter the chips over x from -20 to 639 and y from -20 to 479, so some
    // overhang the left and top edges: i = 18 gives x = 666 % 660 - 20 = -14.
    int x = (i * 37) % 660 - 20;
    int y = (i * 53) % 500 - 20;
    GfxDrawStretched(x, y, x + 32, y + 32, p.chips[i % 20], transparentChips);
  }
  // Brightness outlives the call, so it goes back to full for whatever draws next.
  GfxSetBright(255, 255, 255);
}

void BM_FullFrameOpaqueChips(benchmark::State& state) {
  const Pictures& p = pictures();
  for (auto _ : state) {
    drawFrame(p, false);
    benchmark::DoNotOptimize(GfxReadPixel(320, 240));
  }
}
BENCHMARK(BM_FullFrameOpaqueChips)->Unit(benchmark::kMillisecond);

void BM_FullFrameTransparentChips(benchmark::State& state) {
  const Pictures& p = pictures();
  for (auto _ : state) {
    drawFrame(p, true);
    benchmark::DoNotOptimize(GfxReadPixel(320, 240));
  }
}
BENCHMARK(BM_FullFrameTransparentChips)->Unit(benchmark::kMillisecond);

void BM_AdditiveFullScreenPicture(benchmark::State& state) {
  const Pictures& p = pictures();
  GfxSetBlend(2, 128);
  for (auto _ : state) {
    GfxDraw(0, 0, p.screen, true);
    benchmark::DoNotOptimize(GfxReadPixel(320, 240));
  }
  GfxSetBlend(0, 0);
}
BENCHMARK(BM_AdditiveFullScreenPicture)->Unit(benchmark::kMillisecond);

}  // namespace
