#pragma once

struct StageMap;
struct GuardRoster;
struct EventTable;
struct MarkerSets;

// The markers of the new stage are placed too.
int loadStage(StageMap& map, int column, int row, int stageNumber,
              GuardRoster& guards, EventTable& events, MarkerSets& markers);

// The load of the first stage at its entry tile that starts every run.
void loadFirstStage(StageMap& map, GuardRoster& guards, EventTable& events,
                    MarkerSets& markers);
