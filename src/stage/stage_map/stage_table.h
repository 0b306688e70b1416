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

// The rooftop, before and after the cannon is found: the sky behind the
// school, the roof's own footsteps, its own music after a continue.
constexpr int rooftopStage = 11;       // okuzyou
constexpr int afterRooftopStage = 12;  // afterokuzyou
constexpr bool isRooftop(int stageNumber) {
  return stageNumber == rooftopStage || stageNumber == afterRooftopStage;
}

// The stage number of a map id of the event scripts, -1 when none has it.
int stageOfMapId(int mapId);
