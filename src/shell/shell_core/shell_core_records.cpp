#include "shell_core_records.h"

#include "key_states.h"
#include "run_state.h"
#include "title_menu_state.h"

RunState runState;
TitleMenu titleMenu;

void resetShellCoreRecords() {
  runState = RunState{};
  resetKeys();
  titleMenu = TitleMenu{};
}
