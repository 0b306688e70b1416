#include "script_state.h"

#include "event_table.h"

void stopScript() {
  runningEvent = -1;
  scriptState = ScriptState{};
}

bool scriptDrawsWholeScreen() {
  const ScriptState& s = scriptState;
  return runningEvent >= 0 && s.commandCursor >= 0 &&
         s.commandCursor < static_cast<int>(s.commandKinds.size()) &&
         commandEntry(s.commandKinds[s.commandCursor]).drawsWholeScreen;
}
