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

bool isTriggerFlag(const std::string& name) {
  return name == "onst" || name == "zonst" || name == "zfacest";
}

// The value of a trigger flag for this event.
bool triggerValue(const std::string& name, const EventRecord& event,
                  const PlayerState& player) {
  if (name == "onst") {
    return onTile(player, event);
  }
  if (name == "zonst") {
    return keyPressed(Key::Z) && onTile(player, event);
  }
  return keyPressed(Key::Z) && facesTile(player, event);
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
    auto it = flags.flags.find(condition.flag);
    if (it == flags.flags.end()) {
      // Stops the game: the flag is not declared (trigger flags too).
      testFlag(flags, condition.flag,
               FlagSite{event.file, event.line, condition.column});
    }
    bool value = isTriggerFlag(condition.flag)
                     ? triggerValue(condition.flag, event, player)
                     : it->second;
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
