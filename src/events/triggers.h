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

// Whether the conditions of an event hold for this frame, the trigger flags
// worked out into scanFlags (the scan's own copy of the store).
bool conditionsHold(const EventRecord& event, FlagStore& scanFlags,
                    const PlayerState& player);
