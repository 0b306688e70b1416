/*
 * Defines the run state and title menu and resets them by assigning fresh objects, which also
 * returns the menu's image handles to -1.
 */
#include "shell_core_records.h"

#include "key_states.h"
#include "run_state.h"
#include "title_menu_state.h"

// The records that resetShellCoreRecords resets.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
RunState runState;
TitleMenu titleMenu;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

void resetShellCoreRecords() {
  runState = RunState{};
  resetKeys();
  titleMenu = TitleMenu{};
}
