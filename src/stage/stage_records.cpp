#include "stage_records.h"

#include "world_drawing.h"

// The records that resetStageRecords resets.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
HudImages hudImages;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

void resetStageRecords() { hudImages = HudImages{}; }
