// No softlock: from every arrival a walk leads to a way on (a map change or
// the clear). Tiles free of every block are certainly walkable; tiles that
// stop only straight moves may or may not be, and a way on that needs them
// is a warning.
#include <map>
#include <queue>
#include <set>
#include <tuple>

#include "data_check.h"
#include "fairness_parts.h"
#include "stage_map.h"

namespace {

struct WayOn {
  std::vector<std::pair<int, int>> tiles;  // where she stands to take it
  bool anywhere = false;                   // no trigger flag: fires at once
  int deathFlag = 0;                       // 1 Dflg, -1 !Dflg, 0 either
};

bool leadsOn(const EventRecord& e) {
  bool on = false;
  forEachCommand(e, [&](int kind, const std::vector<int>& args) {
    on = on ||
         (kind == commandMapch && args.size() >= 3 &&
          stageOfMapId(args[2]) >= 0) ||
         kind == commandOkuzyouevent;
  });
  for (const auto& [name, value] : e.flagSettings) {
    on = on || (name == "gameclear" && value == 1);
  }
  return on;
}

WayOn wayOnOf(const EventRecord& e) {
  WayOn way;
  way.anywhere = !hasTrigger(e);
  for (const Condition& c : e.conditions) {
    if (c.flag == "Dflg") {
      way.deathFlag = c.value ? 1 : -1;
    } else if (c.flag == "zfacest" && c.value) {
      way.tiles.insert(way.tiles.end(), {{e.column - 1, e.row},
                                         {e.column + 1, e.row},
                                         {e.column, e.row - 1},
                                         {e.column, e.row + 1}});
    } else if ((c.flag == "onst" || c.flag == "zonst") && c.value) {
      way.tiles.push_back({e.column, e.row});
    }
  }
  return way;
}

std::vector<WayOn> waysOnOf(const CheckedStage& stage) {
  std::vector<WayOn> ways;
  for (const EventRecord& e : stage.events.events) {
    if (e.mode == 0 && leadsOn(e)) {
      ways.push_back(wayOnOf(e));
    }
  }
  return ways;
}

bool walkable(const StageMap& map, int c, int r, bool certain) {
  if (c < 0 || r < 0 || c >= map.widthTiles || r >= map.heightTiles) {
    return false;
  }
  return !(certain ? blocksMove(map, c, r) : blocksStep(map, c, r));
}

std::set<std::pair<int, int>> walk(const StageMap& map, int c, int r,
                                   bool certain) {
  std::set<std::pair<int, int>> reached;
  std::queue<std::pair<int, int>> next;
  if (walkable(map, c, r, certain)) {
    reached.insert({c, r});
    next.push({c, r});
  }
  while (!next.empty()) {
    auto [x, y] = next.front();
    next.pop();
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      std::pair<int, int> n{x + dx, y + dy};
      if (walkable(map, n.first, n.second, certain) &&
          reached.insert(n).second) {
        next.push(n);
      }
    }
  }
  return reached;
}

bool takes(const WayOn& way, GameMode mode,
           const std::set<std::pair<int, int>>& reached) {
  bool death = mode == GameMode::Death;
  if ((way.deathFlag == 1 && !death) || (way.deathFlag == -1 && death)) {
    return false;
  }
  if (way.anywhere) {
    return true;
  }
  for (const auto& tile : way.tiles) {
    if (reached.count(tile) != 0) {
      return true;
    }
  }
  return false;
}

bool anyTaken(const std::vector<WayOn>& ways, GameMode mode,
              const std::set<std::pair<int, int>>& reached) {
  for (const WayOn& way : ways) {
    if (takes(way, mode, reached)) {
      return true;
    }
  }
  return false;
}

// 2 a way on is certain, 1 it needs tiles that may not be walkable, 0 none.
int wayOnFrom(const CheckedStage& stage, const Arrival& a, GameMode mode) {
  std::vector<WayOn> ways = waysOnOf(stage);
  const StageMap& map = *stage.map;
  if (anyTaken(ways, mode, walk(map, a.column, a.row, true))) {
    return 2;
  }
  return anyTaken(ways, mode, walk(map, a.column, a.row, false)) ? 1 : 0;
}

}  // namespace

void checkWaysOn(DataCheck& check, const std::vector<Arrival>& arrivals) {
  std::map<std::tuple<int, int, int, GameMode>, int> found;
  for (const Arrival& a : arrivals) {
    const CheckedStage& stage = check.stages[a.stage];
    if (!stage.mapRead || !stage.eventsRead) {
      continue;
    }
    std::string lacking[2];  // modes without a way on, certain or unsure
    for (const PlayMode& m : playModes) {
      auto key = std::make_tuple(a.stage, a.column, a.row, m.mode);
      auto it = found.find(key);
      if (it == found.end()) {
        it = found.emplace(key, wayOnFrom(stage, a, m.mode)).first;
      }
      if (it->second < 2) {
        std::string& modes = lacking[it->second];
        modes += (modes.empty() ? "" : ", ") + std::string(m.name);
      }
    }
    if (!lacking[0].empty()) {
      reportAt(check, *a.source, a.sourceColumn, true,
               "no way on from the " + arrivalText(a) +
                   ": no map change or clear can be reached (" + lacking[0] +
                   ")");
    }
    if (!lacking[1].empty()) {
      reportAt(check, *a.source, a.sourceColumn, false,
               "the way on from the " + arrivalText(a) +
                   " passes tiles that stop straight moves (" + lacking[1] +
                   ")");
    }
  }
}
