#include "shell_core_records.h"

#include "key_states.h"
#include "title_menu_state.h"

// The records that resetShellCoreRecords resets.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
TitleMenu titleMenu;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

void resetShellCoreRecords() {
  resetKeys();
  titleMenu = TitleMenu{};
}
