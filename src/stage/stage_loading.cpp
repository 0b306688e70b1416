#include "stage/stage_loading.h"

#include "audio/sound_table.h"
#include "events/event_table.h"
#include "events/flag_store.h"
#include "guards/guard_record.h"
#include "platform/platform.h"
#include "player/markers.h"
#include "player/player_state.h"
#include "shell/run_state.h"
#include "shell/title_menu_state.h"
#include "stage/stage_map.h"
#include "stage/stage_table.h"

namespace {

// The foot box of the heroine always stands at screen pixel (304, 240).
constexpr int entryScreenX = 304;
constexpr int entryScreenY = 240;

}  // namespace

int loadStage(StageMap& map, int column, int row, int stageNumber,
              GuardRoster& guards, EventTable& events) {
  // The scroll comes first: the guard reader places the guards on screen.
  map.scrollX = entryScreenX - tileSize * column;
  map.scrollY = entryScreenY - tileSize * row;
  clearLayers(map);
  events.events.clear();
  for (GuardRecord& guard : guards.guards) {
    resetGuard(guard, false);
  }
  map.stageNumber = stageNumber;
  const StageRow& stage = StageTable[stageNumber];
  readMapFile(map, stage.mapFile);
  loadEventFile(stage.eventFile, events);
  if (stage.guardFile != nullptr) {
    loadGuardFile(stage.guardFile, guards, map);
  }
  loadChipSheetOnce(map);
  map.floor = stage.floor;
  // Markers of the new stage must already stand in the first frame drawn.
  updateMarkers(map);
  return 0;
}

void loadFirstStage(StageMap& map, GuardRoster& guards, EventTable& events) {
  loadStage(map, firstColumn, firstRow, firstStage, guards, events);
}

void resetRun(PlayerState& player, GuardRoster& guards, StageMap& map,
              EventTable& events, FlagStore& flags) {
  runState.scene = Scene::Title;
  playMusic(titleMusic());
  runState.timer = RunTimer{};
  DbgClear();
  GfxSetBright(255, 255, 255);
  resetTitleMenu();
  clearLayers(map);
  loadFlagDeclarations(events, flags);
  initPlayer(player, false);
  loadFirstStage(map, guards, events);
  runState.gameOverCount = 0;
}
