// The trigger scan: the first event of the table whose conditions hold
// decides what happens this frame.
#include "triggers.h"

#include "event_table.h"
#include "flag_store.h"
#include "key_states.h"
#include "player_state.h"
#include "script_state.h"
#include "stage_map.h"

namespace {

enum EventMode { modeRun = 0, modeHalt = 1 };

// What the trigger flags are worked out from: the same for every event of
// one scan, so it is worked out once per scan rather than once per event.
struct TriggerPoint {
  // The tile of the point 15 pixels into the foot box (onst, zonst).
  int column = 0;
  int row = 0;
  // The tile next to the probe point on the facing side (zfacest).
  int facedColumn = 0;
  int facedRow = 0;
  bool facesAny = false;
  bool zPressed = false;
};

// The probe point lies on the side of the foot box away from the facing, so
// the heroine must stand mostly on the tile next to the event, looking at it.
TriggerPoint triggerPoint(const PlayerState& player) {
  const int x = player.footX;
  const int y = player.footY;
  TriggerPoint p;
  p.column = (x + 15) / tileSize;
  p.row = (y + 15) / tileSize;
  p.zPressed = keyPressed(Key::Z);
  // A facing outside the four faces no tile.
  p.facesAny = true;
  switch (player.facing) {
    case Direction::Left:
      p.facedColumn = (x + 26) / tileSize - 1;
      p.facedRow = (y + 15) / tileSize;
      break;
    case Direction::Right:
      p.facedColumn = (x + 4) / tileSize + 1;
      p.facedRow = (y + 15) / tileSize;
      break;
    case Direction::Up:
      p.facedColumn = (x + 15) / tileSize;
      p.facedRow = (y + 26) / tileSize - 1;
      break;
    case Direction::Down:
      p.facedColumn = (x + 15) / tileSize;
      p.facedRow = (y + 4) / tileSize + 1;
      break;
    default:
      p.facesAny = false;
      break;
  }
  return p;
}

bool onTile(const TriggerPoint& p, const EventRecord& event) {
  return p.column == event.column && p.row == event.row;
}

bool facesTile(const TriggerPoint& p, const EventRecord& event) {
  return p.facesAny && p.facedColumn == event.column && p.facedRow == event.row;
}

TriggerFlag triggerOf(const std::string& name) {
  if (name == "onst") {
    return TriggerFlag::Onst;
  }
  if (name == "zonst") {
    return TriggerFlag::Zonst;
  }
  if (name == "zfacest") {
    return TriggerFlag::Zfacest;
  }
  return TriggerFlag::None;
}

// The value of a trigger flag for this event.
bool triggerValue(TriggerFlag trigger, const EventRecord& event,
                  const TriggerPoint& p) {
  switch (trigger) {
    case TriggerFlag::Onst:
      return onTile(p, event);
    case TriggerFlag::Zonst:
      return p.zPressed && onTile(p, event);
    case TriggerFlag::Zfacest:
      return p.zPressed && facesTile(p, event);
    case TriggerFlag::None:
      break;
  }
  return false;
}

// The condition's entry in this store, found by name: after a stage load
// (new conditions), after the declarations were read again, for another
// store, and while the flag is missing, which stops the game at its first
// test unless a lookup that adds names has made it since. Out of line, so
// that the test of every event in every frame carries none of its setup.
[[gnu::noinline]] const FlagLink& linkByName(const Condition& condition,
                                             const EventRecord& event,
                                             const FlagStore& flags) {
  auto it = flags.flags.find(condition.flag);
  if (it == flags.flags.end()) {
    // Stops the game: the flag is not declared (trigger flags too).
    testFlag(flags, condition.flag,
             FlagSite{event.file, event.line, condition.column});
  }
  condition.link =
      FlagLink{flags.flags.tag(), &it->second, triggerOf(condition.flag)};
  return condition.link;
}

// The entry found before, while it is one of this filling of this store.
const FlagLink& linkOf(const Condition& condition, const EventRecord& event,
                       const FlagStore& flags) {
  const FlagLink& link = condition.link;
  if (link.entry != nullptr && link.tag == flags.flags.tag()) {
    return link;
  }
  return linkByName(condition, event, flags);
}

// A trigger flag is worked out for the event being tested right before its
// condition is compared, and nothing else in the scan writes a flag: so the
// scan reads the live store as it stood when the scan began, and takes the
// trigger values as they are worked out, without a copy of the store (which
// cost a frame dearly with many flags). The store's own value of a trigger
// flag is never read, so a flag command that sets one has no effect.
bool conditionsHoldAt(const EventRecord& event, const FlagStore& flags,
                      const TriggerPoint& p) {
  for (const Condition& condition : event.conditions) {
    const FlagLink& link = linkOf(condition, event, flags);
    bool value = link.trigger != TriggerFlag::None
                     ? triggerValue(link.trigger, event, p)
                     : *link.entry;
    if (value != condition.value) {
      return false;
    }
  }
  return true;
}

int finishIfEnded(RunningScript& script, int result) {
  if (result == 2) {
    stopScript(script);
  }
  return result;
}

}  // namespace

bool conditionsHold(const EventRecord& event, const FlagStore& flags,
                    const PlayerState& player) {
  return conditionsHoldAt(event, flags, triggerPoint(player));
}

int checkTriggers(const ScriptWorld& world) {
  if (world.script.event != -1) {
    return finishIfEnded(world.script, runScript(world));
  }
  const EventTable& events = world.events;
  const TriggerPoint p = triggerPoint(world.player);
  for (int i = 0; i < static_cast<int>(events.events.size()); ++i) {
    const EventRecord& event = events.events[i];
    if (!conditionsHoldAt(event, world.flags, p)) {
      continue;
    }
    if (event.mode == modeRun) {
      world.script.event = i;
      return finishIfEnded(world.script, runScript(world));
    }
    if (event.mode == modeHalt) {
      return 0;
    }
  }
  return 0;
}
