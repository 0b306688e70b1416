// A thing that answers Z (a door two tiles wide, the cannon) answers it
// from all round: the player who walks up to any part of it and presses Z
// must not find a dead spot. The thing is the block of tiles spanned by
// touching Z events that run the same script, with whatever stops her feet
// inside that block; every free tile beside it, faced toward it, must open
// one of them.
#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data_check.h"
#include "fairness_check.h"
#include "fairness_parts.h"

namespace {

using Tile = std::pair<int, int>;

bool sameConditions(const EventRecord& a, const EventRecord& b) {
  if (a.conditions.size() != b.conditions.size()) {
    return false;
  }
  for (size_t i = 0; i < a.conditions.size(); ++i) {
    if (a.conditions[i].flag != b.conditions[i].flag ||
        a.conditions[i].value != b.conditions[i].value) {
      return false;
    }
  }
  return true;
}

bool sameScript(const EventRecord& a, const EventRecord& b) {
  return a.mode == b.mode && sameConditions(a, b) &&
         a.commandKinds == b.commandKinds &&
         a.argumentLists == b.argumentLists && a.flagSettings == b.flagSettings;
}

bool facesOnZ(const EventRecord& e) {
  if (e.mode != 0) {
    return false;
  }
  for (const Condition& c : e.conditions) {
    if (c.flag == "zfacest" && c.value) {
      return true;
    }
  }
  return false;
}

// One thing: its events and the tiles it stands on.
struct ZObject {
  std::vector<const EventRecord*> events;
  std::set<Tile> tiles;
};

bool touches(const EventRecord& a, const EventRecord& b) {
  return std::abs(a.column - b.column) + std::abs(a.row - b.row) == 1;
}

std::vector<ZObject> zObjects(const CheckedStage& stage) {
  const std::vector<EventRecord>& all = stage.events.events;
  std::vector<bool> taken(all.size(), false);
  std::vector<ZObject> found;
  for (size_t i = 0; i < all.size(); ++i) {
    if (taken[i] || !facesOnZ(all[i])) {
      continue;
    }
    ZObject object;
    object.events.push_back(&all[i]);
    taken[i] = true;
    for (size_t at = 0; at < object.events.size(); ++at) {
      for (size_t j = 0; j < all.size(); ++j) {
        if (!taken[j] && sameScript(all[j], *object.events[at]) &&
            touches(all[j], *object.events[at])) {
          taken[j] = true;
          object.events.push_back(&all[j]);
        }
      }
    }
    found.push_back(object);
  }
  return found;
}

void fillTiles(const StageMap& map, ZObject& object) {
  int c0 = object.events[0]->column;
  int c1 = c0;
  int r0 = object.events[0]->row;
  int r1 = r0;
  for (const EventRecord* e : object.events) {
    c0 = std::min(c0, e->column);
    c1 = std::max(c1, e->column);
    r0 = std::min(r0, e->row);
    r1 = std::max(r1, e->row);
    object.tiles.insert({e->column, e->row});
  }
  for (int c = c0; c <= c1; ++c) {
    for (int r = r0; r <= r1; ++r) {
      if (!walkableTile(map, c, r)) {
        object.tiles.insert({c, r});
      }
    }
  }
}

struct Side {
  int dc;
  int dr;
  Direction facing;  // from the free tile toward the thing
};

constexpr Side sides[] = {{-1, 0, Direction::Right},
                          {1, 0, Direction::Left},
                          {0, -1, Direction::Down},
                          {0, 1, Direction::Up}};

bool opensFrom(const ZObject& object, int column, int row, Direction d) {
  for (const EventRecord* e : object.events) {
    if (zFiresFrom(*e, column * tileSize, row * tileSize, d)) {
      return true;
    }
  }
  return false;
}

void checkObject(DataCheck& check, const StageMap& map, const ZObject& object) {
  for (const Tile& t : object.tiles) {
    for (const Side& s : sides) {
      int c = t.first + s.dc;
      int r = t.second + s.dr;
      if (object.tiles.count({c, r}) > 0 || !walkableTile(map, c, r) ||
          opensFrom(object, c, r, s.facing)) {
        continue;
      }
      reportAt(check, *object.events[0], 1, true,
               "Z does nothing facing (" + std::to_string(t.first) + ", " +
                   std::to_string(t.second) + ") of this thing from (" +
                   std::to_string(c) + ", " + std::to_string(r) +
                   "): every free tile along its face must open it");
      return;
    }
  }
}

}  // namespace

void checkZObjectFaces(DataCheck& check) {
  for (const CheckedStage& stage : check.stages) {
    if (!stage.mapRead || !stage.eventsRead) {
      continue;
    }
    for (ZObject& object : zObjects(stage)) {
      fillTiles(*stage.map, object);
      checkObject(check, *stage.map, object);
    }
  }
}
