// The trigger scan and the script interpreter of the play scene.
#pragma once

struct EventTable;
struct EventRecord;
struct FlagStore;
struct PlayerState;
struct StageMap;
struct GuardRoster;
struct RunState;

int checkTriggers(EventTable& events, FlagStore& flags, PlayerState& player,
                  StageMap& map, GuardRoster& guards, RunState& run);
int runScript(EventTable& events, FlagStore& flags, PlayerState& player,
              StageMap& map, GuardRoster& guards, RunState& run);

// Whether the conditions of an event hold for this frame: the trigger flags
// worked out for the event, every other flag as the store holds it (which
// is never written).
bool conditionsHold(const EventRecord& event, const FlagStore& flags,
                    const PlayerState& player);
