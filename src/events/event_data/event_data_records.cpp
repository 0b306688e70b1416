#include "event_data_records.h"

#include "script_state.h"

// The records that resetEventDataRecords resets.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
int runningEvent = -1;
ScriptState scriptState;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

void resetEventDataRecords() {
  runningEvent = -1;
  scriptState = ScriptState{};
}
