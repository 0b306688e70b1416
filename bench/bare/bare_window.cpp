// The least a 640 x 480 game window can cost: a bare SDL2 program that
// fills its window surface and presents it 60 times a second, with the
// framebuffer hint the game uses, and prints the same figures the game's
// window run prints (bench/bare_vs_game.sh runs both).
//
//   bare_window [SECONDS]   (10 by default; the first second is not counted)
#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "shown_frames.h"

namespace {

constexpr long long second = 1000000000LL;

void sleepUntil(long long target) {
  timespec t{static_cast<time_t>(target / second),
             static_cast<long>(target % second)};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) ==
         EINTR) {
  }
}

bool closed() {
  SDL_Event event;
  bool quit = false;
  while (SDL_PollEvent(&event)) {
    quit = quit || event.type == SDL_QUIT;
  }
  return quit;
}

}  // namespace

int main(int argc, char** argv) {
  int seconds = argc > 1 ? std::max(2, std::atoi(argv[1])) : 10;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window =
      SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       640, 480, SDL_WINDOW_SHOWN);
  if (window == nullptr) {
    std::fprintf(stderr, "SDL_CreateWindow: %s\n", SDL_GetError());
    return 1;
  }
  const long long frames = 60LL * seconds;
  const long long skip = 60;
  startIntervals(skip);
  long long start = monotonicNanos();
  long long cpuStart = 0;
  long long wallStart = 0;
  double resident = 0;
  for (long long frame = 0; frame < frames && !closed(); ++frame) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface != nullptr) {
      SDL_FillRect(surface, nullptr,
                   SDL_MapRGB(surface->format, frame & 255, 64, 128));
      SDL_UpdateWindowSurface(window);
    }
    if (frame == skip) {
      cpuStart = processCpuNanos();
      wallStart = monotonicNanos();
      resident = residentMb();
    }
    sleepUntil(start + (frame + 1) * second / 60);
  }
  double cpu = static_cast<double>(processCpuNanos() - cpuStart);
  double wall = static_cast<double>(monotonicNanos() - wallStart);
  IntervalStats s = intervalStats();
  std::printf("bare exec to first shown: %.1f ms\n", execToFirstShownMs());
  std::printf("bare resident: %.1f MB\n", resident);
  std::printf("bare CPU: %.2f %% of a core over %.1f s\n", 100.0 * cpu / wall,
              wall / 1e9);
  std::printf(
      "bare intervals %lld: mean %.3f ms p50 %.3f ms p99 %.3f ms max %.3f "
      "ms\n",
      s.count, s.mean, s.p50, s.p99, s.max);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
