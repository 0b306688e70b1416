#include "player_records.h"

#include "markers.h"

MarkerSets markers;

void resetPlayerRecords() { markers = MarkerSets{}; }
