#include "stage_map.h"

#include <algorithm>

StageMap::StageMap() {
  std::fill(std::begin(chipImages), std::end(chipImages), -1);
  std::fill(std::begin(AtariData), std::end(AtariData), 0);
  clearLayers(*this);
}

void clearLayers(StageMap& map) {
  map.widthTiles = 0;
  map.heightTiles = 0;
  std::fill(std::begin(map.baseLayer), std::end(map.baseLayer), 0);
  std::fill(std::begin(map.objectLayer), std::end(map.objectLayer), 0);
  std::fill(std::begin(map.topLayer), std::end(map.topLayer), 0);
}

namespace {

bool insideGrid(int column, int row) {
  return column >= 0 && column < mapLimit && row >= 0 && row < mapLimit;
}

// The object layer's chip 0 never counts, unlike the base layer's.
bool objectBlocks(const StageMap& map, int cell) {
  int chip = map.objectLayer[cell];
  return chip != 0 && map.AtariData[chip] != 0;
}

}  // namespace

// A tile outside the grid answers solid: the movement tests reach up to 31
// pixels past a box and may leave the 200 x 200 layers near the far edge.
bool blocksMove(const StageMap& map, int column, int row) {
  if (!insideGrid(column, row)) {
    return true;
  }
  int cell = cellIndex(column, row);
  return map.AtariData[map.baseLayer[cell]] != 0 || objectBlocks(map, cell);
}

bool blocksStep(const StageMap& map, int column, int row) {
  if (!insideGrid(column, row)) {
    return true;
  }
  int cell = cellIndex(column, row);
  return map.AtariData[map.baseLayer[cell]] == 1 || objectBlocks(map, cell);
}

bool blocksSight(const StageMap& map, int column, int row) {
  if (!insideGrid(column, row)) {
    return true;
  }
  return map.AtariData[map.baseLayer[cellIndex(column, row)]] == 1;
}
