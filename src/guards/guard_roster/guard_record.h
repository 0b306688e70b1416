// The ten guard records of the current stage.
#pragma once

#include <numbers>
#include <vector>

#include "direction.h"
#include "route_code.h"
#include "sprite_draw_record.h"

// A fresh record holds the values resetGuard puts back at every stage load.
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
  SpriteDrawRecord sprite{0, 0, 0, 0, 0, false};  // all zero: not visible
  double sightLength = 90.0;
  double sightAngle = std::numbers::pi / 2.2;  // about 81.8 degrees
};

constexpr int guardCount = 10;

struct GuardRoster {
  GuardRecord guards[guardCount];
};

struct StageMap;

// Gives the record a fresh one's values; its slot and foot box stay, as they
// are rewritten before an active record uses them, and so do its pictures,
// which loadSheet loads from the guard sheet first.
void resetGuard(GuardRecord& guard, bool loadSheet);
void loadGuardFile(const char* path, GuardRoster& roster, const StageMap& map);
