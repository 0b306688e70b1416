// The trigger scan and the script interpreter of the play scene.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct EventTable;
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
};

extern int runningEvent;
extern ScriptState scriptState;

// Sets runningEvent back to -1 and the script state to a fresh one.
void stopScript();

int checkTriggers(EventTable& events, FlagStore& flags, PlayerState& player,
                  StageMap& map, GuardRoster& guards);
int runScript(EventTable& events, FlagStore& flags, PlayerState& player,
              StageMap& map, GuardRoster& guards);
