#include "stage_records.h"

#include "world_drawing.h"

HudImages hudImages;

void resetStageRecords() { hudImages = HudImages{}; }
