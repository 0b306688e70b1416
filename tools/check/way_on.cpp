// No softlock: from every arrival a walk leads to a way on (a map change or
// the clear). Tiles free of every block are certainly walkable; tiles that
// stop only straight moves may or may not be, and a way on that needs them
// is a warning.
#include <cstdlib>
#include <map>
#include <queue>
#include <set>
#include <tuple>

#include "data_check.h"
#include "fairness_parts.h"
#include "stage_map.h"
#include "stage_table.h"

namespace {

// An event of the stage she may walk to: where she stands to fire it and
// whether it leads on.
struct Reachable {
  const EventRecord* event = nullptr;
  std::vector<std::pair<int, int>> tiles;
  bool anywhere = false;  // no trigger flag: it fires at once
  bool leadsOn = false;
};

bool leadsOn(const DataCheck& check, const EventRecord& e) {
  bool on = stageAfter(check, e) >= 0;
  forEachCommand(e, [&](CommandKind kind, const std::vector<int>&) {
    on = on || kind == CommandKind::Okuzyouevent;
  });
  for (const auto& [name, value] : e.flagSettings) {
    on = on || (name == "gameclear" && value == 1);
  }
  return on;
}

Reachable reachableOf(const DataCheck& check, const EventRecord& e) {
  Reachable r{&e, {}, !hasTrigger(e), leadsOn(check, e)};
  for (const Condition& c : e.conditions) {
    if (c.flag == "zfacest" && c.value) {
      r.tiles.insert(r.tiles.end(), {{e.column - 1, e.row},
                                     {e.column + 1, e.row},
                                     {e.column, e.row - 1},
                                     {e.column, e.row + 1}});
    } else if ((c.flag == "onst" || c.flag == "zonst") && c.value) {
      r.tiles.push_back({e.column, e.row});
    }
  }
  return r;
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

// The events she can walk to from the tile.
std::vector<Reachable> withinReach(const DataCheck& check,
                                   const CheckedStage& stage, const Arrival& a,
                                   bool certain) {
  std::set<std::pair<int, int>> reached =
      walk(*stage.map, a.column, a.row, certain);
  std::vector<Reachable> found;
  for (const EventRecord& e : stage.events.events) {
    if (e.mode != 0) {
      continue;
    }
    Reachable r = reachableOf(check, e);
    bool near = r.anywhere;
    for (const auto& tile : r.tiles) {
      near = near || reached.count(tile) != 0;
    }
    if (near) {
      found.push_back(r);
    }
  }
  return found;
}

// Fires the events within reach in every order the flags allow, from the
// flags she arrives with, until one leads on. Without a decided story the
// flag conditions are not asked, Dflg by the mode apart.
bool findsWayOn(const std::vector<Reachable>& near, const Story& story,
                FlagBits arrivalFlags, bool flagsKnown, GameMode mode) {
  if (!flagsKnown) {
    for (const Reachable& r : near) {
      bool deathOnly = false;
      bool notDeath = false;
      for (const Condition& c : r.event->conditions) {
        deathOnly = deathOnly || (c.flag == "Dflg" && c.value);
        notDeath = notDeath || (c.flag == "Dflg" && !c.value);
      }
      bool death = mode == GameMode::Death;
      if (r.leadsOn && !(deathOnly && !death) && !(notDeath && death)) {
        return true;
      }
    }
    return false;
  }
  std::set<FlagBits> seen{arrivalFlags};
  std::queue<FlagBits> next;
  next.push(arrivalFlags);
  while (!next.empty()) {
    FlagBits flags = next.front();
    next.pop();
    for (const Reachable& r : near) {
      if (!storyAllows(story, *r.event, flags)) {
        continue;
      }
      if (r.leadsOn) {
        return true;
      }
      FlagBits after = flagsAfter(story, *r.event, flags);
      if (seen.insert(after).second) {
        next.push(after);
      }
    }
  }
  return false;
}

// The flags she may arrive with: those after the source event, in every
// state the story fires it in.
std::vector<FlagBits> arrivalFlags(const Story& story, const Arrival& a) {
  std::vector<FlagBits> flags;
  for (FlagBits before : story.fires[a.sourceStage][a.sourceEvent]) {
    flags.push_back(flagsAfter(story, *a.source, before));
  }
  return flags;
}

// 2 a way on is certain, 1 it needs tiles that may not be walkable, 0 none;
// the worst over every flag state she may arrive with.
int wayOnFrom(const DataCheck& check, const Arrival& a, const Story& story,
              GameMode mode) {
  const CheckedStage& stage = check.stages[a.stage];
  bool known = story.decided && story.reached[a.sourceStage];
  std::vector<FlagBits> states =
      known ? arrivalFlags(story, a) : std::vector<FlagBits>{0};
  std::vector<Reachable> certain = withinReach(check, stage, a, true);
  std::vector<Reachable> loose = withinReach(check, stage, a, false);
  int worst = 2;
  for (FlagBits flags : states) {
    if (findsWayOn(certain, story, flags, known, mode)) {
      continue;
    }
    worst =
        std::min(worst, findsWayOn(loose, story, flags, known, mode) ? 1 : 0);
  }
  return worst;
}

}  // namespace

bool walkableTile(const StageMap& map, int column, int row) {
  return walkable(map, column, row, true);
}

// Whether a map change of the event puts her within two tiles of the
// source event's tile on its floor: the door she came in by, to the floor
// before or after the note.
bool leadsBack(const EventRecord& e, const Arrival& a) {
  bool back = false;
  int floor = StageTable[a.sourceStage].floor;
  forEachCommand(e, [&](CommandKind kind, const std::vector<int>& args) {
    int stage = args.size() >= 3 ? stageOfMapId(args[2]) : -1;
    back = back || (kind == CommandKind::Mapch && stage >= 0 &&
                    StageTable[stage].floor == floor &&
                    std::abs(args[0] - a.source->column) <= 2 &&
                    std::abs(args[1] - a.source->row) <= 2);
  });
  return back;
}

std::set<std::pair<int, int>> wayOnTiles(const DataCheck& check,
                                         const Arrival& a) {
  std::set<std::pair<int, int>> forward, all;
  for (const EventRecord& e : check.stages[a.stage].events.events) {
    Reachable r = reachableOf(check, e);
    if (e.mode != 0 || !r.leadsOn) {
      continue;
    }
    bool back = leadsBack(e, a);
    for (const auto& tile : r.tiles) {
      all.insert(tile);
      if (!back) {
        forward.insert(tile);
      }
    }
  }
  return forward.empty() ? all : forward;
}

void checkWaysOn(DataCheck& check, const std::vector<Arrival>& arrivals,
                 const Stories& stories) {
  for (const Arrival& a : arrivals) {
    const CheckedStage& stage = check.stages[a.stage];
    if (!stage.mapRead || !stage.eventsRead) {
      continue;
    }
    std::string lacking[2];  // modes without a way on, certain or unsure
    for (int mode = 0; mode < 3; ++mode) {
      const PlayMode& m = playModes[mode];
      const Story& story = stories.byMode[mode];
      if (!mayFire(story, a.sourceStage, a.sourceEvent)) {
        continue;
      }
      int way = wayOnFrom(check, a, story, m.mode);
      if (way < 2) {
        std::string& modes = lacking[way];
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

std::set<int> targetTiles(const DataCheck& check, const Arrival& arrival) {
  std::set<int> tiles;
  const StageMap& map = *check.stages[arrival.stage].map;
  for (auto [c, r] : wayOnTiles(check, arrival)) {
    if (c >= 0 && r >= 0 && c < map.widthTiles && r < map.heightTiles) {
      tiles.insert(r * map.widthTiles + c);
    }
  }
  return tiles;
}

std::vector<int> neighbours(const StageMap& map, int tile) {
  int c = tile % map.widthTiles;
  int r = tile / map.widthTiles;
  std::vector<int> found;
  for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
    if (walkableTile(map, c + dx, r + dy)) {
      found.push_back((r + dy) * map.widthTiles + c + dx);
    }
  }
  return found;
}
