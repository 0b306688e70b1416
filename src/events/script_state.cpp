// The script state lives with the event data, because emptying the flags
// (the return to the title) also stops the script.
#include "events/event_table.h"
#include "events/triggers.h"

int runningEvent = -1;
ScriptState scriptState;

void stopScript() {
  runningEvent = -1;
  scriptState = ScriptState{};
}

bool scriptDrawsWholeScreen() {
  const ScriptState& s = scriptState;
  return runningEvent >= 0 && s.commandCursor >= 0 &&
         s.commandCursor < static_cast<int>(s.commandKinds.size()) &&
         s.commandKinds[s.commandCursor] == commandOkuzyouevent;
}
