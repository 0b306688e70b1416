/*
 * Defines the entered name and the result screen's step and frame as globals, with the reset that
 * clears all three.
 */
#include "ranking_records.h"

#include "ranking_table.h"
#include "result_screen.h"

// The records that resetRankingRecords resets.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
std::string enteredName;
int resultStep = 0;
int resultFrame = 0;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

void resetRankingRecords() {
  enteredName.clear();
  resultStep = 0;
  resultFrame = 0;
}
