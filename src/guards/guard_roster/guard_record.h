// The ten guard records of the current stage.
#pragma once

#include <vector>

#include "direction.h"
#include "route_code.h"
#include "sprite_draw_record.h"

struct GuardRecord {
  int slot = 0;
  int anchorX = 0;
  int anchorY = 0;
  int footX = 0;
  int footY = 0;
  std::vector<RouteCode> route;
  int routeCursor = 0;
  int routeTicks = 1;
  int framesPerTile = 1;
  int animTicks = 0;
  int animCell = 0;
  int animStep = 0;
  int animPeriod = 14;
  int images[12] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  bool active = false;
  bool walking = false;
  Direction facing = Direction::Down;
  SpriteDrawRecord sprite;
  double sightLength = 90.0;
  double sightAngle = 0.0;
};

constexpr int guardCount = 10;

struct GuardRoster {
  GuardRecord guards[guardCount];
};

struct StageMap;

void resetGuard(GuardRecord& guard, bool loadSheet);
void loadGuardFile(const char* path, GuardRoster& roster, const StageMap& map);
