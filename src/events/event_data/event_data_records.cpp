#include "event_data_records.h"

#include "script_state.h"

int runningEvent = -1;
ScriptState scriptState;

void resetEventDataRecords() {
  runningEvent = -1;
  scriptState = ScriptState{};
}
