// What the flags cost a frame: the trigger scan of every play frame without
// a script, with a stage's worth of events, against the game's few dozen
// flags and against very many; and reading the declarations, which a run
// that goes back to the title does inside one frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "cannon_sequence.h"
#include "event_table.h"
#include "flag_store.h"
#include "guard_record.h"
#include "markers.h"
#include "message_table.h"
#include "platform.h"
#include "player_state.h"
#include "run_state.h"
#include "script_state.h"
#include "sound_table.h"
#include "stage_map.h"
#include "triggers.h"
#include "world_drawing.h"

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
      e.conditions = {
          {"storyflg" + std::to_string(i % flagCount), false, 0, {}},
          {i % 2 ? "zfacest" : "onst", true, 0, {}}};
      e.commandKinds = {CommandKind::Sound};
      e.argumentLists = {{1}};
      e.commandColumns = {1};
      events.events.push_back(e);
    }
  }
};

void startPlatform() {
  static bool started = false;
  if (!started) {
    SysSetHeadless(true);
    SysInit();
    started = true;
  }
}

void BM_TriggerScan(benchmark::State& state) {
  startPlatform();
  Stage stage(static_cast<int>(state.range(0)),
              static_cast<int>(state.range(1)));
  RunState run;
  RunningScript script;
  MessageState messages;
  CannonState cannon;
  MarkerSets markers;
  SoundTable sounds;
  HudImages hud;
  const ScriptWorld world{stage.events, stage.flags, stage.player, *stage.map,
                          stage.guards, run,         script,       messages,
                          cannon,       markers,     sounds,       hud};
  for (auto _ : state) {
    benchmark::DoNotOptimize(checkTriggers(world));
  }
}
// A stage's events against the game's few dozen flags, and against 700,000
// declared flags (about 15 MiB of declarations, within the data bound).
BENCHMARK(BM_TriggerScan)
    ->Args({20, 40})
    ->Args({60, 40})
    ->Args({200, 100})
    ->Args({60, 700000})
    ->Unit(benchmark::kMicrosecond);

// A declaration file of count flags of 19 bytes with a line of free text
// each (about 22 bytes a flag), in a scratch folder the reader runs in.
void BM_FlagDeclarations(benchmark::State& state) {
  startPlatform();
  namespace fs = std::filesystem;
  const fs::path home = fs::current_path();
  const fs::path dir = fs::temp_directory_path() / "nightescape_flags_bench";
  fs::create_directories(dir / "GameData" / "EventData");
  {
    std::ofstream out(dir / "GameData" / "EventData" / "_FlagDeclaration.csv",
                      std::ios::binary);
    out << "flag,meaning\r\n";
    char name[32];
    for (int i = 0; i < state.range(0); ++i) {
      std::snprintf(name, sizeof name, "storyflag%010d", i);
      out << name << ",\r\n";
    }
  }
  fs::current_path(dir);
  EventTable events;
  FlagStore flags;
  RunningScript script;
  for (auto _ : state) {
    loadFlagDeclarations(events, flags, script);
    benchmark::DoNotOptimize(flags.flags.size());
  }
  fs::current_path(home);
  fs::remove_all(dir);
}
BENCHMARK(BM_FlagDeclarations)
    ->Arg(40)
    ->Arg(flagDeclarationLimit)
    ->Unit(benchmark::kMillisecond);

}  // namespace
