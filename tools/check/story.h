// The flag states the story can reach, played over the event files alone:
// from the first stage with every flag false, any event of the stage whose
// flag conditions hold may fire, setting its flags and changing the stage.
// Walking is not asked here, so the states found are all those the story
// can reach and possibly a few more.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "run_state.h"
#include "stage_table.h"

struct DataCheck;
struct EventRecord;

using FlagBits = std::uint32_t;

struct Story {
  // False when there are too many flags to play through: every state is
  // then taken as possible.
  bool decided = false;
  std::map<std::string, int> bits;
  bool reached[stageCount] = {};
  // Per stage and event, the flag states in which the event fires.
  std::vector<std::set<FlagBits>> fires[stageCount];
};

Story playStory(const DataCheck& check, GameMode mode);
// The event's flag conditions (not the trigger flags) in that state.
bool storyAllows(const Story& story, const EventRecord& e, FlagBits flags);
FlagBits flagsAfter(const Story& story, const EventRecord& e, FlagBits flags);
// The stage the event's script ends on, or -1 when it changes none.
int stageAfter(const DataCheck& check, const EventRecord& e);
// Whether the event may fire at all as the story goes.
bool mayFire(const Story& story, int stage, int event);
