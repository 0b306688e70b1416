// The script state lives with the event data, because emptying the flags
// (the return to the title) also stops the script.
#include "events/triggers.h"

int runningEvent = -1;
ScriptState scriptState;

void stopScript() {
  runningEvent = -1;
  scriptState = ScriptState{};
}
