// One world draw of a screen full of chips on all three layers with ten
// guards on it, and one frame of ten guards' updates with their sight.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "flag_store.h"
#include "guard_record.h"
#include "guard_update.h"
#include "markers.h"
#include "platform.h"
#include "player_state.h"
#include "run_state.h"
#include "solid_png.h"
#include "stage_map.h"
#include "world_drawing.h"

namespace {

struct World {
  std::unique_ptr<StageMap> map = std::make_unique<StageMap>();
  PlayerState player;
  GuardRoster guards;
  FlagStore flags;
  HudImages hud;
  MarkerSets markers;

  explicit World(int tiles = 200, int activeGuards = guardCount) {
    static bool started = false;
    if (!started) {
      started = true;
      SysSetHeadless(true);
      SysInit();
    }
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / "world_bench_solid.png";
    std::ofstream(file, std::ios::binary) << solidPng;
    int image = GfxLoadImage(file.string());
    std::filesystem::remove(file);
    for (int& chip : map->chipImages) {
      chip = image;
    }
    hud = HudImages{image, image, image, {image, image, image, image},
                    image, image};
    map->widthTiles = tiles;
    map->heightTiles = tiles;
    for (int i = 0; i < mapLimit * mapLimit; ++i) {
      map->baseLayer[i] = 1 + i % 7;
      map->objectLayer[i] = i % 3 == 0 ? 20 : 0;
      map->topLayer[i] = i % 5 == 0 ? 30 : 0;
    }
    // Walls every eighth column give the sight rays something to test.
    map->AtariData[1] = 1;
    for (int r = 0; r < mapLimit; ++r) {
      for (int c = 0; c < mapLimit; c += 8) {
        map->baseLayer[cellIndex(c, r)] = 2;
      }
    }
    map->scrollX = -3000;
    map->scrollY = -3000;
    map->stageNumber = 11;  // the sky too
    initPlayer(player, false);
    std::fill(std::begin(player.images), std::end(player.images), image);
    player.footX = 304 + 3000;
    player.footY = 240 + 3000;
    // Ten guards around her, each facing her from 60 to 80 pixels away, so
    // that every corner is in view and every ray is marched.
    for (int i = 0; i < guardCount; ++i) {
      GuardRecord& g = guards.guards[i];
      resetGuard(g, false);
      std::fill(std::begin(g.images), std::end(g.images), image);
      g.active = i < activeGuards;
      g.slot = i;
      int side = i % 4;
      int offset = 40 * (i / 4) - 40;
      const int dx[4] = {70, -70, offset, offset};
      const int dy[4] = {offset, offset, 70, -70};
      const Direction facing[4] = {Direction::Left, Direction::Right,
                                   Direction::Up, Direction::Down};
      g.footX = player.footX + dx[side];
      g.footY = player.footY + dy[side];
      g.facing = facing[side];
      // Back and forth, so that a long run stays where it began.
      g.route = i % 2 == 0
                    ? std::vector<RouteCode>{RouteCode::Stand}
                    : std::vector<RouteCode>{static_cast<RouteCode>(4 + side),
                                             RouteCode::Stand};
      g.framesPerTile = 8;
      g.anchorX = g.footX + map->scrollX;
      g.anchorY = g.footY + map->scrollY - 33;
      fillGuardSprite(g);
    }
  }
};

// Frames go by as in the game: the renderer prepares a picture's copy for
// the fast paths once it is drawn the same way a few frames running.
void nextFrame(benchmark::State& state) {
  state.PauseTiming();
  GfxPresent();
  GfxClear();
  state.ResumeTiming();
}

void BM_DrawWorldFullScreen(benchmark::State& state) {
  World w;
  for (auto _ : state) {
    drawWorld(*w.map, w.player, w.guards, w.flags, w.markers, w.hud, false,
              playBrightness);
    benchmark::ClobberMemory();
    nextFrame(state);
  }
}
BENCHMARK(BM_DrawWorldFullScreen)->Unit(benchmark::kMicrosecond);

// The cost grows with the pixels drawn, not with the map: a 40 x 40 floor
// with two guards in view beside the largest map with all ten (arguments:
// tiles a side, guards). The map is walked whole either way.
void BM_DrawWorldScale(benchmark::State& state) {
  World w(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  // The 40 x 40 floor must still fill the screen around her.
  if (state.range(0) < 200) {
    w.map->scrollX = -(state.range(0) * 32 - screenWidth) / 2;
    w.map->scrollY = -(state.range(0) * 32 - screenHeight) / 2;
  }
  for (auto _ : state) {
    drawWorld(*w.map, w.player, w.guards, w.flags, w.markers, w.hud, false,
              playBrightness);
    benchmark::ClobberMemory();
    nextFrame(state);
  }
}
BENCHMARK(BM_DrawWorldScale)
    ->Args({40, 2})
    ->Args({200, 10})
    ->Unit(benchmark::kMicrosecond);

// The game's side of the pass alone: the same walks and sort with no
// picture to hand to the renderer.
void BM_DrawWorldWithoutPictures(benchmark::State& state) {
  World w;
  std::fill(std::begin(w.map->chipImages), std::end(w.map->chipImages), -1);
  w.hud = HudImages{};
  std::fill(std::begin(w.player.images), std::end(w.player.images), -1);
  for (GuardRecord& g : w.guards.guards) {
    std::fill(std::begin(g.images), std::end(g.images), -1);
    fillGuardSprite(g);
  }
  for (auto _ : state) {
    drawWorld(*w.map, w.player, w.guards, w.flags, w.markers, w.hud, false,
              playBrightness);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawWorldWithoutPictures)->Unit(benchmark::kMicrosecond);

// Argument 1: she stands on wall tiles, so that every ray is marched to
// its end and found blocked (the dearest case).
void BM_UpdateTenGuards(benchmark::State& state) {
  World w;
  if (state.range(0) == 1) {
    for (int c : {103, 104}) {
      for (int r : {101, 102}) {
        w.map->baseLayer[cellIndex(c, r)] = 1;
      }
    }
  }
  bool seen = false;
  for (auto _ : state) {
    seen = false;
    for (GuardRecord& g : w.guards.guards) {
      seen =
          updateGuard(g, w.player, *w.map, w.guards, GameMode::Normal) || seen;
    }
    benchmark::DoNotOptimize(seen);
  }
  state.counters["spotted"] = seen;
}
BENCHMARK(BM_UpdateTenGuards)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
