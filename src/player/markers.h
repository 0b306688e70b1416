// Guide arrows, the note's sparkle and the floor arrows painted onto the map.
#pragma once

struct StageMap;
struct FlagStore;

struct MarkerRecord {
  int mapX = 0;
  int mapY = 0;
  int screenX = 0;
  int screenY = 0;
  int stageNumber = 0;
  bool visible = false;
  int images[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  int frameOrder[10] = {0, 1, 2, 3, 0, 0, 0, 0, 0, 0};
  int frame = 0;
  int tick = 0;
  int period = 60;
};

struct MarkerSets {
  MarkerRecord guideArrows[8];
  MarkerRecord noteSparkles[2];
  MarkerRecord floorArrows[22];
};

void createMarkers(MarkerSets& markers);
void updateMarkers(MarkerSets& markers, const StageMap& map);
void drawMarkers(const MarkerSets& markers, const FlagStore& flags);
