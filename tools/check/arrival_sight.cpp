// Every arrival tile and checkpoint, played for its safe frames on the
// game's own guard update with her standing on it.
#include <map>
#include <tuple>

#include "data_check.h"
#include "fairness_check.h"
#include "fairness_parts.h"
#include "guard_update.h"
#include "platform.h"
#include "player_state.h"
#include "stage_map.h"

namespace {

// A slot of 0 or more means that guard saw her, and frame then counts from 1. The -1 is also what
// keeps the search in firstSighting running.
struct Sighting {
  int slot = -1;  // -1: nobody saw her
  int frame = 0;
};

// The guards as the stage load leaves them, started with her standing on
// the tile as the load places her.
Sighting firstSighting(CheckedStage& stage, int column, int row,
                       GameMode mode) {
  // Without a guard file read there is nobody to move, and the empty result reads the same as a
  // stage where nobody saw her.
  if (!stage.guardsRead) {
    return {};
  }
  StageMap& map = *stage.map;
  // The tile's own position plus the scroll comes to (304, 240) whichever tile it is: column 0
  // gives scrollX 304, column 2 gives 304 - 2 * tileSize. The map is shared between calls, so both
  // values are set anew each time.
  map.scrollX = 304 - tileSize * column;
  map.scrollY = 240 - tileSize * row;
  // A copy, because updateGuard changes the guards as they walk. The next tile or mode must start
  // again from the places the file gave them.
  GuardRoster roster = stage.guards;
  PlayerState player;
  player.footX = column * tileSize;
  player.footY = row * tileSize;
  Sighting seen;
  // The last frame played is safeArrivalFrames itself. A sighting ends both loops, so the guards
  // later in the roster are not moved in that frame.
  for (int frame = 1; frame <= safeArrivalFrames && seen.slot < 0; ++frame) {
    for (GuardRecord& g : roster.guards) {
      if (!g.active) {
        continue;
      }
      if (updateGuard(g, player, map, roster, mode)) {
        seen = {g.slot, frame};
        break;
      }
    }
  }
  return seen;
}

std::string guardText(int stage, int slot) {
  return "guard " + std::to_string(slot + 1) + " (" +
         FileNativePath(StageTable[stage].guardFile) + ":" +
         std::to_string(slot + 1) + ")";
}

}  // namespace

void checkArrivalSight(DataCheck& check, const std::vector<Arrival>& arrivals,
                       const Stories& stories) {
  // Several commands can lead to the same tile, so each tile and mode is played once and its
  // result looked up afterwards, sightings of nobody included.
  std::map<std::tuple<int, int, int, GameMode>, Sighting> played;
  // One finding per command and mode: the soonest of its tiles.
  std::map<std::tuple<const EventRecord*, int, int>,
           std::pair<Sighting, const Arrival*>>
      soonest;
  // The map above sorts by record address, which can differ between runs. This list keeps the
  // commands in the order of the arrivals, so the report stays the same.
  std::vector<std::tuple<const EventRecord*, int, int>> order;
  for (const Arrival& a : arrivals) {
    for (int mode = 0; mode < 3; ++mode) {
      if (!mayFire(stories.byMode[mode], a.sourceStage, a.sourceEvent)) {
        continue;
      }
      auto key =
          std::make_tuple(a.stage, a.column, a.row, playModes[mode].mode);
      auto it = played.find(key);
      if (it == played.end()) {
        Sighting seen = firstSighting(check.stages[a.stage], a.column, a.row,
                                      playModes[mode].mode);
        it = played.emplace(key, seen).first;
      }
      const Sighting& seen = it->second;
      if (seen.slot < 0) {
        continue;
      }
      auto where = std::make_tuple(a.source, a.sourceColumn, mode);
      auto [at, fresh] = soonest.emplace(where, std::make_pair(seen, &a));
      if (fresh) {
        // Only a strictly smaller frame replaces the entry: tiles seen at frames 40, 25 and 25
        // leave the second one.
        order.push_back(where);
      } else if (seen.frame < at->second.first.frame) {
        at->second = {seen, &a};
      }
    }
  }
  for (const auto& where : order) {
    const auto& [seen, a] = soonest[where];
    reportAt(check, *a->source, a->sourceColumn, true,
             std::string(playModes[std::get<2>(where)].name) + ": " +
                 guardText(a->stage, seen.slot) + " sees her on the " +
                 arrivalText(*a) + " at frame " + std::to_string(seen.frame) +
                 "; she needs " + std::to_string(safeArrivalFrames) +
                 " frames unseen");
  }
}
