// The trigger scan and the script interpreter of the play scene.
#pragma once

struct EventTable;
struct EventRecord;
struct FlagStore;
struct PlayerState;
struct StageMap;
struct GuardRoster;
struct RunState;
struct SoundTable;
struct HudImages;
struct RunningScript;
struct MessageState;
struct CannonState;
struct MarkerSets;

// What the trigger scan and a running script read and change: the play
// scene's objects, handed in by the shell.
struct ScriptWorld {
  EventTable& events;
  FlagStore& flags;
  PlayerState& player;
  StageMap& map;
  GuardRoster& guards;
  RunState& run;
  RunningScript& script;
  MessageState& messages;
  CannonState& cannon;
  MarkerSets& markers;
  const SoundTable& sounds;
  const HudImages& hud;  // the scripts draw the world under their commands
};

int checkTriggers(const ScriptWorld& world);
int runScript(const ScriptWorld& world);

// Whether the conditions of an event hold for this frame: the trigger flags
// worked out for the event, every other flag as the store holds it (which
// is never written).
bool conditionsHold(const EventRecord& event, const FlagStore& flags,
                    const PlayerState& player);
