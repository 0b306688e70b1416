// The sixteen stages of the school and their files.
#pragma once

struct StageRow {
  const char* name;
  const char* mapFile;
  const char* eventFile;
  const char* guardFile;  // nullptr: the stage has no guards
  int floor;
  int mapId;
};

constexpr int stageCount = 16;
extern const StageRow StageTable[stageCount];

// The stage number of a map id of the event scripts, -1 when none has it.
int stageOfMapId(int mapId);
