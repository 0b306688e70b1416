// She can leave every arrival unseen: walking tile by tile at her walking
// pace and waiting wherever she likes, she reaches a way on before a guard
// has seen her. The guards play their routes on the game's own update, as
// they do while she keeps out of their way; she is seen on a tile when a
// guard's cone takes her foot box there in any frame of a step.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <tuple>

#include "data_check.h"
#include "fairness_parts.h"
#include "guard_update.h"
#include "player_state.h"
#include "stage_map.h"

namespace {

// How long she may take to find the gap: longer than any guard round here.
constexpr int searchFrames = 3600;

struct WayOut {
  enum Result { found, caught, hidden } result = found;
  int frame = 0;  // when she reached the way on or was seen on every way
};

// A guard that is farther than this from a tile cannot see her on it: the
// sight length and the foot box's far corner.
bool mightSee(const GuardRecord& g, int x, int y) {
  int reach = g.sightLength + 2 * tileSize;
  return std::abs(g.footX - x) <= reach && std::abs(g.footY - y) <= reach;
}

bool seenAt(const GuardRoster& roster, const StageMap& map, int tile) {
  PlayerState her;
  her.footX = tile % map.widthTiles * tileSize;
  her.footY = tile / map.widthTiles * tileSize;
  for (const GuardRecord& g : roster.guards) {
    // A guard's own tile she cannot step on (he stops her), nor hide in.
    bool onHim = std::abs(g.footX - her.footX) < tileSize &&
                 std::abs(g.footY - her.footY) < tileSize;
    if (g.active &&
        (onHim || (mightSee(g, her.footX, her.footY) && canSee(g, her, map)))) {
      return true;
    }
  }
  return false;
}

// One step of her walk: every guard plays its frames, and the tiles she
// could stand on or step to are marked where any of those frames sees her.
std::set<int> stepUnseen(GuardRoster& roster, StageMap& map,
                         const std::set<int>& alive, int frames,
                         GameMode mode) {
  std::set<int> candidates = alive;
  for (int tile : alive) {
    for (int n : neighbours(map, tile)) {
      candidates.insert(n);
    }
  }
  PlayerState away;  // far off the map: no guard stops for her or sees her
  away.footX = -100 * tileSize;
  away.footY = -100 * tileSize;
  std::set<int> seen;
  for (int f = 0; f < frames; ++f) {
    for (GuardRecord& g : roster.guards) {
      if (g.active) {
        updateGuard(g, away, map, roster, mode);
      }
    }
    for (int tile : candidates) {
      if (seen.count(tile) == 0 && seenAt(roster, map, tile)) {
        seen.insert(tile);
      }
    }
  }
  std::set<int> next;
  for (int tile : alive) {
    if (seen.count(tile) != 0) {
      continue;
    }
    next.insert(tile);
    for (int n : neighbours(map, tile)) {
      if (seen.count(n) == 0) {
        next.insert(n);
      }
    }
  }
  return next;
}

WayOut searchWayOut(CheckedStage& stage, const std::set<int>& targets,
                    int column, int row, GameMode mode) {
  StageMap& map = *stage.map;
  GuardRoster roster = stage.guards;
  int stepFrames = (tileSize + PlayerState{}.speed - 1) / PlayerState{}.speed;
  std::set<int> alive{row * map.widthTiles + column};
  WayOut out{WayOut::hidden, searchFrames};
  for (int frame = 0; frame < searchFrames; frame += stepFrames) {
    if (std::any_of(alive.begin(), alive.end(),
                    [&](int t) { return targets.count(t) != 0; })) {
      out = {WayOut::found, frame};
      break;
    }
    alive = stepUnseen(roster, map, alive, stepFrames, mode);
    if (alive.empty()) {
      out = {WayOut::caught, frame + stepFrames};
      break;
    }
  }
  return out;
}

}  // namespace

void checkUnseenWaysOut(DataCheck& check, const std::vector<Arrival>& arrivals,
                        const Stories& stories) {
  std::map<std::tuple<int, int, int, int, const EventRecord*>, WayOut> played;
  for (const Arrival& a : arrivals) {
    CheckedStage& stage = check.stages[a.stage];
    if (!stage.mapRead || !stage.eventsRead || !stage.guardsRead) {
      continue;
    }
    std::string modes[2];  // caught on every way, or no way on found
    int by[2] = {0, 0};
    for (int m = 0; m < 3; ++m) {
      if (!mayFire(stories.byMode[m], a.sourceStage, a.sourceEvent)) {
        continue;
      }
      auto key = std::make_tuple(a.stage, a.column, a.row, m, a.source);
      auto it = played.find(key);
      if (it == played.end()) {
        std::set<int> targets = targetTiles(check, a);
        it = played
                 .emplace(key, searchWayOut(stage, targets, a.column, a.row,
                                            playModes[m].mode))
                 .first;
      }
      const WayOut& way = it->second;
      if (way.result == WayOut::found) {
        continue;
      }
      int kind = way.result == WayOut::caught ? 0 : 1;
      modes[kind] +=
          (modes[kind].empty() ? "" : ", ") + std::string(playModes[m].name);
      by[kind] = std::max(by[kind], way.frame);
    }
    if (!modes[0].empty()) {
      reportAt(check, *a.source, a.sourceColumn, true,
               "no unseen way out of the " + arrivalText(a) +
                   ": every way she can walk from it is seen by frame " +
                   std::to_string(by[0]) + " (" + modes[0] + ")");
    }
    if (!modes[1].empty()) {
      reportAt(check, *a.source, a.sourceColumn, false,
               "no unseen way out of the " + arrivalText(a) +
                   " to a way on within " + std::to_string(searchFrames) +
                   " frames, though she can stay hidden (" + modes[1] + ")");
    }
  }
}
