// A stage in a scratch folder for the trigger scan and the scripts: the
// long-lived objects, the declared flags and an event file written inline.
#pragma once

#include <memory>
#include <string>

#include "cannon_sequence.h"
#include "event_table.h"
#include "flag_store.h"
#include "guard_record.h"
#include "headless_fixture.h"
#include "markers.h"
#include "message_table.h"
#include "player_state.h"
#include "run_state.h"
#include "script_state.h"
#include "stage_map.h"
#include "story_support.h"
#include "triggers.h"
#include "world_drawing.h"

// Holds the objects that a trigger check works on as members, so what one frame changes in them
// can be seen by the test and by its next frame. A test writes its events, places the player and
// then calls frame.
class EventStage : public testing::Test {
 protected:
  void SetUp() override {
    startStoryTest(sounds);
    map = std::make_unique<StageMap>();
    map->sheetPending = false;
    map->stageNumber = 9;
    // These seven flags exist and are false when a test begins.
    for (const char* name : {"onst", "zonst", "zfacest", "noteflg", "NazoNflg",
                             "NazoDflg", "gameclear"}) {
      flags.flags[name] = false;
    }
  }

  // The event lines, after a header line.
  void writeEvents(const std::string& lines) {
    // The loader skips the first line unread; without this header the first event would be lost.
    dir.write("e.csv", "x,y,mode,conditions,commands\n" + lines);
    // Loading appends, so a second call would otherwise add to the earlier events.
    events.events.clear();
    loadEventFile("e.csv", events);
  }

  void place(int footX, int footY, Direction facing = Direction::Down) {
    player.footX = footX;
    player.footY = footY;
    player.facing = facing;
  }

  int frame(bool zDown = false) {
    frameKeys(zDown);
    // The braces fill ScriptWorld by position, so this order must follow its fields.
    return checkTriggers(ScriptWorld{events, flags, player, *map, guards, run,
                                     running, messages, cannon, markers, sounds,
                                     hud});
  }

  ScratchDir dir;
  EventTable events;
  FlagStore flags;
  PlayerState player;
  std::unique_ptr<StageMap> map;
  GuardRoster guards;
  RunState run;
  RunningScript running;
  MessageState messages;
  CannonState cannon;
  MarkerSets markers;
  SoundTable sounds;
  HudImages hud;
};
