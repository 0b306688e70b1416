// The trigger scan copies the flag store in every frame without a script:
// what that costs with a stage's worth of events and the game's flags.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "event_table.h"
#include "flag_store.h"
#include "guard_record.h"
#include "platform.h"
#include "player_state.h"
#include "stage_map.h"
#include "triggers.h"

namespace {

struct Stage {
  EventTable events;
  FlagStore flags;
  PlayerState player;
  std::unique_ptr<StageMap> map = std::make_unique<StageMap>();
  GuardRoster guards;

  Stage(int eventCount, int flagCount) {
    for (const char* name : {"onst", "zonst", "zfacest"}) {
      flags.flags[name] = false;
    }
    for (int i = 0; i < flagCount; ++i) {
      flags.flags["storyflg" + std::to_string(i)] = false;
    }
    // No event fires: the heroine stands away from every tile, so the scan
    // walks the whole table each frame.
    for (int i = 0; i < eventCount; ++i) {
      EventRecord e;
      e.column = 100 + i;
      e.row = 100;
      e.conditions = {{"storyflg" + std::to_string(i % flagCount), false, 0},
                      {i % 2 ? "zfacest" : "onst", true, 0}};
      e.commandKinds = {commandSound};
      e.argumentLists = {{1}};
      e.commandColumns = {1};
      events.events.push_back(e);
    }
  }
};

void BM_TriggerScan(benchmark::State& state) {
  static bool started = false;
  if (!started) {
    SysSetHeadless(true);
    SysInit();
    started = true;
  }
  Stage stage(static_cast<int>(state.range(0)),
              static_cast<int>(state.range(1)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(checkTriggers(
        stage.events, stage.flags, stage.player, *stage.map, stage.guards));
  }
}
BENCHMARK(BM_TriggerScan)->Args({20, 40})->Args({60, 40})->Args({200, 100});

}  // namespace
