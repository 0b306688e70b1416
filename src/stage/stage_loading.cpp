#include "stage_loading.h"

#include "event_table.h"
#include "first_stage.h"
#include "guard_record.h"
#include "guard_update.h"
#include "markers.h"
#include "stage_map.h"
#include "stage_table.h"

namespace {

// The foot box of the heroine always stands at screen pixel (304, 240).
constexpr int entryScreenX = 304;
constexpr int entryScreenY = 240;

}  // namespace

int loadStage(StageMap& map, int column, int row, int stageNumber,
              GuardRoster& guards, EventTable& events, MarkerSets& markers) {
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
  // The first frame drawn shows the guards where the file put them.
  for (GuardRecord& guard : guards.guards) {
    fillGuardSprite(guard);
  }
  // Markers of the new stage must already stand in the first frame drawn.
  updateMarkers(markers, map);
  return 0;
}

void loadFirstStage(StageMap& map, GuardRoster& guards, EventTable& events,
                    MarkerSets& markers) {
  loadStage(map, firstStage.column, firstStage.row, firstStage.stageNumber,
            guards, events, markers);
}
