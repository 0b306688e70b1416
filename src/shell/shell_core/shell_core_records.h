// The records of the shell core that live as long as the process (the key
// table and the title menu), and the one reset that puts them
// back as a fresh process has them. startGame and the test fixtures call it.
// A new record of shell_core is defined in shell_core_records.cpp and reset
// there; the key table alone stays private to key_states.cpp.
#pragma once

void resetShellCoreRecords();
