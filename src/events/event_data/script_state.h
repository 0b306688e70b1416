// The state of the running event script. It lives with the event data,
// because emptying the flags (the return to the title) also stops the script.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "command_table.h"

struct ScriptState {
  bool reloadPending = true;
  int commandCursor = 0;
  int flagCursor = 0;
  std::vector<CommandKind> commandKinds;
  std::vector<std::vector<int>> argumentLists;
  std::vector<std::pair<std::string, int>> flagSettings;
  // Where the script was written, for the errors found while it runs.
  std::string file;
  int line = 0;
  std::vector<int> commandColumns;
};

// The event whose script runs, and where that script stands.
struct RunningScript {
  int event = -1;  // its index in the stage's event table; -1: none runs
  ScriptState state;
};

// Sets the running event back to -1 and the script state to a fresh one.
// The shell calls it whenever the play scene is left, so that a script cut
// short never goes on inside the next one.
void stopScript(RunningScript& script);

// Whether the command the running script plays draws the whole screen
// itself (the rooftop finale), so that the school must not show under it.
bool scriptDrawsWholeScreen(const RunningScript& script);

// Whether the running script has played the rooftop finale before the
// command it plays now: what follows the shot is the run's ending.
bool scriptPastFinale(const RunningScript& script);
