/*
 * Lays out school folders in a scratch directory from generated text, so that a test needs none of
 * the shipped data. Both school writers take their paths from StageTable, so each row gets a map
 * and an event file, and a guard file only where it names one.
 */
#include "small_school.h"

#include "first_stage.h"
#include "stage_table.h"

std::string walledMap(int width, int height) {
  std::string map;
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < width; ++c) {
      bool wall = r == 0 || c == 0 || r == height - 1 || c == width - 1;
      map += wall ? "1" : "2";
      // The last row ends in a line feed too: walledMap(3, 3) gives 1,1,1 then 1,2,1 then 1,1,1,
      // each with its own line end.
      map += c + 1 < width ? "," : "\n";
    }
  }
  return map;
}

void writeSmallSchool(const ScratchDir& dir,
                      const std::string& firstFloorGuards) {
  dir.write("GameData\\EventData\\_FlagDeclaration.csv",
            "name,meaning\r\nonst,x\r\nzonst,x\r\nzfacest,x\r\nDflg,x\r\n"
            "gameclear,x\r\nhoudaiflg,x\r\nnoteflg,x\r\nNazoNflg,x\r\n"
            "NazoDflg,x\r\n");
  // Chip 0 free, 1 wall, 2 floor.
  dir.write("GameData\\MapData\\AtariData.csv", "0,1,0,\n");
  for (int s = 0; s < stageCount; ++s) {
    const StageRow& row = StageTable[s];
    dir.write(row.mapFile, s == firstStage.stageNumber ? walledMap(30, 40)
                                                       : walledMap(5, 5));
    dir.write(row.eventFile, "column,row,mode,conditions,commands\r\n");
    if (row.guardFile != nullptr) {
      // Other stages still get their guard file, but empty, so it exists and holds no guard.
      dir.write(row.guardFile,
                s == firstStage.stageNumber ? firstFloorGuards : "");
    }
  }
  // A folder is made only on the way to a file, so an empty one brings Data into being.
  dir.write("Data\\.keep", "");
}

void writeTinyStage(const ScratchDir& dir, int stage,
                    const std::string& mapText, const std::string& guardLines) {
  // The index is not checked: stage must lie from 0 to stageCount - 1.
  const StageRow& row = StageTable[stage];
  dir.write(row.mapFile, mapText);
  dir.write(row.eventFile, "x,y,mode,conditions,commands\n");
  if (row.guardFile != nullptr) {
    dir.write(row.guardFile, guardLines);
  }
}

void writeTinyStages(const ScratchDir& dir, const std::string& mapText,
                     const std::string& guardLines) {
  dir.write("GameData\\MapData\\AtariData.csv", "0,1,2,");
  dir.write("GameData\\EventData\\_FlagDeclaration.csv",
            "name,meaning\nnoteflg,the note\ngameclear,the end\n");
  for (int s = 0; s < stageCount; ++s) {
    writeTinyStage(dir, s, mapText, guardLines);
  }
}
