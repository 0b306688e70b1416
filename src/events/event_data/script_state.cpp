/*
 * Resets a script and answers what its commands mean for the screen, from the event index and the
 * command cursor; with no event running both answers are false.
 */
#include "script_state.h"

#include <algorithm>

#include "event_table.h"

void stopScript(RunningScript& script) { script = RunningScript{}; }

bool scriptDrawsWholeScreen(const RunningScript& script) {
  const ScriptState& s = script.state;
  return script.event >= 0 && s.commandCursor >= 0 &&
         s.commandCursor < static_cast<int>(s.commandKinds.size()) &&
         commandEntry(s.commandKinds[s.commandCursor]).drawsWholeScreen;
}

bool scriptPastFinale(const RunningScript& script) {
  const ScriptState& s = script.state;
  if (script.event < 0) {
    return false;
  }
  // The cursor may stand past the last command, so it is capped; the command at the cursor does
  // not count as played.
  const int played =
      std::min(s.commandCursor, static_cast<int>(s.commandKinds.size()));
  for (int i = 0; i < played; ++i) {
    if (s.commandKinds[i] == CommandKind::Okuzyouevent) {
      return true;
    }
  }
  return false;
}
