// The one map object of the process: chip images, camera, size, collision
// table and the three 200 x 200 layers, cleared in place at every stage load.
#pragma once

#include <string>

#include "first_stage.h"

constexpr int mapLimit = 200;
constexpr int chipTableSize = 256;
constexpr int chipCount = 168;
constexpr int tileSize = 32;

struct StageMap {
  int chipImages[chipTableSize];
  int scrollX = 0;
  int scrollY = 0;
  int widthTiles = 0;
  int heightTiles = 0;
  int AtariData[chipTableSize];
  // Column first: cell (c, r) is element c * 200 + r.
  int baseLayer[mapLimit * mapLimit];
  int topLayer[mapLimit * mapLimit];
  int objectLayer[mapLimit * mapLimit];
  int stageNumber = firstStage.stageNumber;
  bool sheetPending = true;
  int sheetRows = 14;
  int sheetColumns = 12;
  int floor = 1;

  StageMap();
};

inline int cellIndex(int column, int row) { return column * mapLimit + row; }

// Clears the three layers and both sizes.
void clearLayers(StageMap& map);

void readMapFile(StageMap& map, const std::string& path);
void loadChipSheetOnce(StageMap& map);
void readAtariData(StageMap& map);

// Cell tests. A tile outside the 200 x 200 grid answers solid.
bool blocksMove(const StageMap& map, int column, int row);
bool blocksStep(const StageMap& map, int column, int row);
bool blocksSight(const StageMap& map, int column, int row);

// Truncating division toward zero, as every tile lookup does.
inline int tileOf(int pixel) { return pixel / tileSize; }
