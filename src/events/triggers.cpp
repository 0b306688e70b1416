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

bool onTile(const PlayerState& player, const EventRecord& event) {
  return (player.footX + 15) / tileSize == event.column &&
         (player.footY + 15) / tileSize == event.row;
}

// The probe point lies on the side of the foot box away from the facing, so
// the heroine must stand mostly on the tile next to the event, looking at it.
bool facesTile(const PlayerState& player, const EventRecord& event) {
  int x = player.footX;
  int y = player.footY;
  switch (player.facing) {
    case Direction::Left:
      return (x + 26) / tileSize - 1 == event.column &&
             (y + 15) / tileSize == event.row;
    case Direction::Right:
      return (x + 4) / tileSize + 1 == event.column &&
             (y + 15) / tileSize == event.row;
    case Direction::Up:
      return (x + 15) / tileSize == event.column &&
             (y + 26) / tileSize - 1 == event.row;
    case Direction::Down:
      return (x + 15) / tileSize == event.column &&
             (y + 4) / tileSize + 1 == event.row;
  }
  return false;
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
                  const PlayerState& player) {
  switch (trigger) {
    case TriggerFlag::Onst:
      return onTile(player, event);
    case TriggerFlag::Zonst:
      return keyPressed(Key::Z) && onTile(player, event);
    case TriggerFlag::Zfacest:
      return keyPressed(Key::Z) && facesTile(player, event);
    case TriggerFlag::None:
      break;
  }
  return false;
}

// The condition's entry in this store. A name is looked up only when the
// link is not into this filling of this store: after a stage load (new
// conditions), after the declarations were read again, for another store,
// and while the flag is missing, which stops the game at its first test
// unless a lookup that adds names has made it since.
const FlagLink& linkOf(const Condition& condition, const EventRecord& event,
                       const FlagStore& flags) {
  FlagLink& link = condition.link;
  if (link.entry != nullptr && link.tag == flags.flags.tag()) {
    return link;
  }
  auto it = flags.flags.find(condition.flag);
  if (it == flags.flags.end()) {
    // Stops the game: the flag is not declared (trigger flags too).
    testFlag(flags, condition.flag,
             FlagSite{event.file, event.line, condition.column});
  }
  link = FlagLink{flags.flags.tag(), &it->second, triggerOf(condition.flag)};
  return link;
}

int finishIfEnded(RunningScript& script, int result) {
  if (result == 2) {
    stopScript(script);
  }
  return result;
}

}  // namespace

// A trigger flag is worked out for the event being tested right before its
// condition is compared, and nothing else in the scan writes a flag: so the
// scan reads the live store as it stood when the scan began, and takes the
// trigger values as they are worked out, without a copy of the store (which
// cost a frame dearly with many flags). The store's own value of a trigger
// flag is never read, so a flag command that sets one has no effect.
bool conditionsHold(const EventRecord& event, const FlagStore& flags,
                    const PlayerState& player) {
  for (const Condition& condition : event.conditions) {
    const FlagLink& link = linkOf(condition, event, flags);
    bool value = link.trigger != TriggerFlag::None
                     ? triggerValue(link.trigger, event, player)
                     : *link.entry;
    if (value != condition.value) {
      return false;
    }
  }
  return true;
}

int checkTriggers(const ScriptWorld& world) {
  if (world.script.event != -1) {
    return finishIfEnded(world.script, runScript(world));
  }
  const EventTable& events = world.events;
  for (int i = 0; i < static_cast<int>(events.events.size()); ++i) {
    const EventRecord& event = events.events[i];
    if (!conditionsHold(event, world.flags, world.player)) {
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
