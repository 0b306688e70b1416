#pragma once

struct StageMap;
struct GuardRoster;
struct EventTable;
struct MarkerSets;

constexpr int firstStage = 8;  // stagef1p
constexpr int firstColumn = 15;
constexpr int firstRow = 36;

// The markers of the new stage are placed too.
int loadStage(StageMap& map, int column, int row, int stageNumber,
              GuardRoster& guards, EventTable& events, MarkerSets& markers);

// The load of stagef1p at its entry tile (15, 36) that starts every run.
void loadFirstStage(StageMap& map, GuardRoster& guards, EventTable& events,
                    MarkerSets& markers);
