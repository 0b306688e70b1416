/*
 * Reports as an error an event whose trigger flags tie it to a tile beyond the right or bottom
 * edge of its map. checkEventTiles takes the stages whose map and events were both read and puts
 * each of their events to triggerTileInReach.
 */
#include "event_tiles.h"

#include <string>

#include "data_check.h"
#include "stage_map.h"

bool triggerTileInReach(const StageMap& map, const EventRecord& event) {
  for (const Condition& c : event.conditions) {
    // A condition that wants the flag off also holds away from the tile, so it sets no bound.
    if (!c.value) {
      continue;
    }
    // Facing away from the far side of her probe tile reaches one tile on.
    int beyond = c.flag == "zfacest" ? 1 : 0;
    // On a map 20 tiles wide, onst accepts columns up to 19 and zfacest up to 20.
    bool trigger = c.flag == "onst" || c.flag == "zonst" || beyond == 1;
    if (trigger && (event.column >= map.widthTiles + beyond ||
                    event.row >= map.heightTiles + beyond)) {
      return false;
    }
  }
  return true;
}

void checkEventTiles(DataCheck& check) {
  for (const CheckedStage& stage : check.stages) {
    if (!stage.mapRead || !stage.eventsRead) {
      continue;
    }
    const StageMap& map = *stage.map;
    for (const EventRecord& e : stage.events.events) {
      if (triggerTileInReach(map, e)) {
        continue;
      }
      check.findings.push_back(
          {e.file, e.line, 1, true,
           "event tile (" + std::to_string(e.column) + ", " +
               std::to_string(e.row) + ") lies outside its map of " +
               std::to_string(map.widthTiles) + " x " +
               std::to_string(map.heightTiles) +
               " tiles: she can never stand on it or face it, so the event "
               "never fires"});
    }
  }
}
