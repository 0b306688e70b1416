#include "player_records.h"

#include "markers.h"

// The records that resetPlayerRecords resets.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
MarkerSets markers;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

void resetPlayerRecords() { markers = MarkerSets{}; }
