// The trigger scan and the script interpreter of the play scene.
#pragma once

struct EventTable;
struct EventRecord;
struct FlagStore;
struct PlayerState;
struct StageMap;
struct GuardRoster;

int checkTriggers(EventTable& events, FlagStore& flags, PlayerState& player,
                  StageMap& map, GuardRoster& guards);
int runScript(EventTable& events, FlagStore& flags, PlayerState& player,
              StageMap& map, GuardRoster& guards);

// Whether the conditions of an event hold for this frame: the trigger flags
// worked out for the event, every other flag as the store holds it (which
// is never written).
bool conditionsHold(const EventRecord& event, const FlagStore& flags,
                    const PlayerState& player);
