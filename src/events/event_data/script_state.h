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

// Reset by resetEventDataRecords.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
extern int runningEvent;
extern ScriptState scriptState;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

// Sets runningEvent back to -1 and the script state to a fresh one. The
// shell calls it whenever the play scene is left, so that a script cut short
// never goes on inside the next one.
void stopScript();

// Whether the command the running script plays draws the whole screen
// itself (the rooftop finale), so that the school must not show under it.
bool scriptDrawsWholeScreen();

// Whether the running script has played the rooftop finale before the
// command it plays now: what follows the shot is the run's ending.
bool scriptPastFinale();
