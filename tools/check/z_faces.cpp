// Where an event can be triggered from, found by trying the game's own
// trigger test and movement probe on every pixel around its tile.
#include <algorithm>
#include <set>

#include "data_check.h"
#include "event_tiles.h"
#include "fairness_check.h"
#include "fairness_parts.h"
#include "flag_store.h"
#include "guard_record.h"
#include "key_states.h"
#include "player_state.h"
#include "triggers.h"

namespace {

bool isTriggerFlag(const std::string& name) {
  return name == "onst" || name == "zonst" || name == "zfacest";
}

bool hasCondition(const EventRecord& event, const char* name) {
  for (const Condition& c : event.conditions) {
    if (c.flag == name && c.value) {
      return true;
    }
  }
  return false;
}

// The event as the trigger flags alone decide it: the story flags are
// someone else's question.
EventRecord triggersOnly(const EventRecord& event) {
  EventRecord only;
  only.column = event.column;
  only.row = event.row;
  for (const Condition& c : event.conditions) {
    if (isTriggerFlag(c.flag)) {
      only.conditions.push_back(c);
    }
  }
  return only;
}

// Z goes down in the scripted keyboard for as long as this lives.
struct ZPressed {
  ZPressed() {
    resetKeys();
    KeySetDown(Key::Z, true);
    updateKeys();
  }
  ~ZPressed() {
    KeySetDown(Key::Z, false);
    resetKeys();
  }
  ZPressed(const ZPressed&) = delete;
  ZPressed& operator=(const ZPressed&) = delete;
};

constexpr Direction facings[] = {Direction::Left, Direction::Right,
                                 Direction::Up, Direction::Down};

// The widest unbroken run of pixels along the face for one facing: x when
// she looks up or down at it, y when she looks left or right. A gap in the
// run (a pillar, a bin) splits it, as a step could land in neither half.
int widthFacing(const std::vector<StandPosition>& positions, Direction d) {
  std::set<int> along;
  for (const StandPosition& p : positions) {
    if (p.facing == d) {
      bool vertical = d == Direction::Up || d == Direction::Down;
      along.insert(vertical ? p.x : p.y);
    }
  }
  int widest = 0;
  int run = 0;
  int previous = 0;
  for (int at : along) {
    run = run > 0 && at == previous + 1 ? run + 1 : 1;
    previous = at;
    widest = std::max(widest, run);
  }
  return widest;
}

}  // namespace

bool hasTrigger(const EventRecord& event) {
  for (const Condition& c : event.conditions) {
    if (isTriggerFlag(c.flag) && c.value) {
      return true;
    }
  }
  return false;
}

bool opensOnZ(const EventRecord& event) {
  return hasCondition(event, "zfacest") || hasCondition(event, "zonst");
}

bool boxFits(const StageMap& map, int x, int y) {
  static const GuardRoster nobody;
  PlayerState player;
  player.footX = x;
  player.footY = y;
  player.speed = 0;
  return probeStep(player, map, nobody) == 0;
}

bool zFiresFrom(const EventRecord& event, int x, int y, Direction d) {
  ZPressed z;
  EventRecord only = triggersOnly(event);
  FlagStore scan;
  for (const char* name : {"onst", "zonst", "zfacest"}) {
    scan.flags[name] = false;
  }
  PlayerState player;
  player.footX = x;
  player.footY = y;
  player.facing = d;
  return conditionsHold(only, scan, player);
}

std::vector<StandPosition> firingPositions(const StageMap& map,
                                           const EventRecord& event) {
  std::vector<StandPosition> found;
  // Off the map nothing fires, and its tile times 32 may not fit an int.
  if (!hasTrigger(event) || !triggerTileInReach(map, event)) {
    return found;
  }
  ZPressed z;
  EventRecord only = triggersOnly(event);
  FlagStore scan;
  for (const char* name : {"onst", "zonst", "zfacest"}) {
    scan.flags[name] = false;
  }
  // Every trigger fires within two tiles of the event's own.
  const int reach = 2 * tileSize;
  PlayerState player;
  for (int y = event.row * tileSize - reach; y <= event.row * tileSize + reach;
       ++y) {
    for (int x = event.column * tileSize - reach;
         x <= event.column * tileSize + reach; ++x) {
      if (x < 0 || y < 0 || !boxFits(map, x, y)) {
        continue;
      }
      player.footX = x;
      player.footY = y;
      for (Direction d : facings) {
        player.facing = d;
        if (conditionsHold(only, scan, player)) {
          found.push_back({x, y, d});
        }
      }
    }
  }
  return found;
}

void checkZFaces(DataCheck& check) {
  for (const CheckedStage& stage : check.stages) {
    if (!stage.mapRead || !stage.eventsRead) {
      continue;
    }
    for (const EventRecord& e : stage.events.events) {
      // An event off its map has a finding of its own.
      if (e.mode != 0 || !opensOnZ(e) || !triggerTileInReach(*stage.map, e)) {
        continue;
      }
      std::vector<StandPosition> positions = firingPositions(*stage.map, e);
      int width = 0;
      for (Direction d : facings) {
        width = std::max(width, widthFacing(positions, d));
      }
      if (width < minimumZFaceWidth) {
        reportAt(check, e, 1, true,
                 "Z opens this event from " + std::to_string(width) +
                     " px along its face; at least " +
                     std::to_string(minimumZFaceWidth) + " are needed");
      }
    }
  }
}
