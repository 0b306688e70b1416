// The trigger scan and the script interpreter of the play scene.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct EventTable;
struct EventRecord;
struct FlagStore;
struct PlayerState;
struct StageMap;
struct GuardRoster;

struct ScriptState {
  bool reloadPending = true;
  int commandCursor = 0;
  int flagCursor = 0;
  std::vector<int> commandKinds;
  std::vector<std::vector<int>> argumentLists;
  std::vector<std::pair<std::string, int>> flagSettings;
  // Where the script was written, for the errors found while it runs.
  std::string file;
  int line = 0;
  std::vector<int> commandColumns;
};

extern int runningEvent;
extern ScriptState scriptState;

// Sets runningEvent back to -1 and the script state to a fresh one. The
// shell calls it whenever the play scene is left, so that a script cut short
// never goes on inside the next one.
void stopScript();

// Whether the command the running script plays draws the whole screen
// itself (the rooftop finale), so that the school must not show under it.
bool scriptDrawsWholeScreen();

int checkTriggers(EventTable& events, FlagStore& flags, PlayerState& player,
                  StageMap& map, GuardRoster& guards);
int runScript(EventTable& events, FlagStore& flags, PlayerState& player,
              StageMap& map, GuardRoster& guards);

// Whether the conditions of an event hold for this frame, the trigger flags
// worked out into scanFlags (the scan's own copy of the store).
bool conditionsHold(const EventRecord& event, FlagStore& scanFlags,
                    const PlayerState& player);
