// What a stage load costs, which a door's map change makes inside a play
// frame: each shipped stage's map, event and guard files read, the
// collision table that the first load of a process reads and the flag
// declarations that a run going back to the title reads. Headless by
// default; with --window (under bench/shell/run_window.sh) in a real
// window, where every pump of the window's events asks the display server.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include "event_table.h"
#include "flag_store.h"
#include "guard_record.h"
#include "markers.h"
#include "platform.h"
#include "script_state.h"
#include "stage_loading.h"
#include "stage_map.h"
#include "stage_table.h"

namespace {

struct Stage {
  std::unique_ptr<StageMap> map = std::make_unique<StageMap>();
  GuardRoster guards;
  EventTable events;
  MarkerSets markers;
};

Stage& stage() {
  static Stage loaded = [] {
    Stage s;
    createMarkers(s.markers);
    loadFirstStage(*s.map, s.guards, s.events, s.markers);
    return s;
  }();
  return loaded;
}

void BM_StageLoad(benchmark::State& state) {
  Stage& s = stage();
  const int number = static_cast<int>(state.range(0));
  for (auto _ : state) {
    loadStage(*s.map, 1, 1, number, s.guards, s.events, s.markers);
  }
  state.SetLabel(StageTable[number].name);
}
BENCHMARK(BM_StageLoad)
    ->DenseRange(0, stageCount - 1)
    ->Unit(benchmark::kMicrosecond);

void BM_CollisionTable(benchmark::State& state) {
  Stage& s = stage();
  for (auto _ : state) {
    readAtariData(*s.map);
  }
}
BENCHMARK(BM_CollisionTable)->Unit(benchmark::kMicrosecond);

void BM_FlagDeclarations(benchmark::State& state) {
  EventTable events;
  FlagStore flags;
  RunningScript script;
  for (auto _ : state) {
    loadFlagDeclarations(events, flags, script);
  }
}
BENCHMARK(BM_FlagDeclarations)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  bool window = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--window") == 0) {
      window = true;
    }
  }
  std::filesystem::current_path(NIGHTESCAPE_GAME_DIR);
  SysSetHeadless(!window);
  SysSetWindowed(1);
  if (SysInit() == -1) {
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  SysEnd();
  return 0;
}
