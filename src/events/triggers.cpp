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

// The value of a trigger flag for this event, written into the scan's copy;
// other flags keep theirs.
void setTriggerValue(const std::string& name, bool& value,
                     const EventRecord& event, const PlayerState& player) {
  bool zPressed = keyPressed(Key::Z);
  if (name == "onst") {
    value = onTile(player, event);
  } else if (name == "zonst") {
    value = zPressed && onTile(player, event);
  } else if (name == "zfacest") {
    value = zPressed && facesTile(player, event);
  }
}

int finishIfEnded(int result) {
  if (result == 2) {
    stopScript();
  }
  return result;
}

}  // namespace

bool conditionsHold(const EventRecord& event, FlagStore& scanFlags,
                    const PlayerState& player) {
  for (const Condition& condition : event.conditions) {
    auto it = scanFlags.flags.find(condition.flag);
    if (it == scanFlags.flags.end()) {
      // Stops the game: the flag is not declared.
      testFlag(scanFlags, condition.flag,
               FlagSite{event.file, event.line, condition.column});
    }
    setTriggerValue(condition.flag, it->second, event, player);
    if (it->second != condition.value) {
      return false;
    }
  }
  return true;
}

int checkTriggers(EventTable& events, FlagStore& flags, PlayerState& player,
                  StageMap& map, GuardRoster& guards) {
  if (runningEvent != -1) {
    return finishIfEnded(runScript(events, flags, player, map, guards));
  }
  // Trigger values go into this copy only, never into the live store.
  FlagStore scanFlags = flags;
  for (int i = 0; i < static_cast<int>(events.events.size()); ++i) {
    const EventRecord& event = events.events[i];
    if (!conditionsHold(event, scanFlags, player)) {
      continue;
    }
    if (event.mode == modeRun) {
      runningEvent = i;
      return finishIfEnded(runScript(events, flags, player, map, guards));
    }
    if (event.mode == modeHalt) {
      return 0;
    }
  }
  return 0;
}
