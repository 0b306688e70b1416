// One frame of a guard: mode settings, the patrol step, the look for the
// heroine and the walk animation.
#include "guard_record.h"
#include "guard_update.h"
#include "player_state.h"
#include "run_state.h"
#include "stage_map.h"

namespace {

constexpr int walkCycle[4] = {0, 1, 2, 1};

void applyModeSettings(GuardRecord& guard, GameMode mode) {
  if (mode == GameMode::Death) {
    guard.framesPerTile = 8;
    guard.sightLength = 120;
    guard.animPeriod = 7;
  } else if (mode == GameMode::Extra) {
    guard.framesPerTile = 4;
    guard.sightLength = 96;
    guard.animPeriod = 3;
  }
}

// One frame's walk: a tile over framesPerTile frames.
Offset stepOf(const GuardRecord& guard) {
  return stepToward(guard.facing, tileSize / guard.framesPerTile);
}

void animate(GuardRecord& guard) {
  if (guard.walking) {
    if (++guard.animTicks >= guard.animPeriod) {
      guard.animTicks = 0;
      guard.animStep = (guard.animStep + 1) % 4;
    }
  } else {
    guard.animStep = 1;
  }
  guard.animCell = walkCycle[guard.animStep];
}

}  // namespace

bool guardStepBlocked(const GuardRecord& guard, const PlayerState& player,
                      const StageMap& map, const GuardRoster& roster) {
  Offset step = stepOf(guard);
  int nx = guard.footX + step.x;
  int ny = guard.footY + step.y;
  int px = player.footX;
  int py = player.footY;
  if (nx + 1 <= px + 31 && px <= nx + 31 && ny + 1 <= py + 31 &&
      py <= ny + 31) {
    return true;
  }
  if (nx < 0 || ny < 0 || nx >= tileSize * map.widthTiles ||
      ny >= tileSize * map.heightTiles) {
    return true;
  }
  // Points 7 pixels inside the box let a guard brush past a corner.
  const int points[4][2] = {{nx + 7, ny + 7},
                            {nx + 24, ny + 7},
                            {nx + 7, ny + 24},
                            {nx + 24, ny + 24}};
  for (const auto& point : points) {
    if (blocksMove(map, tileOf(point[0]), tileOf(point[1]))) {
      return true;
    }
  }
  // Guards of lower slots have already made this frame's step.
  for (const GuardRecord& other : roster.guards) {
    if (other.active && other.slot != guard.slot &&
        nx + 1 <= other.footX + 30 && other.footX <= nx + 31 &&
        ny + 1 <= other.footY + 30 && other.footY <= ny + 31) {
      return true;
    }
  }
  return false;
}

void patrolStep(GuardRecord& guard, const PlayerState& player,
                const StageMap& map, const GuardRoster& roster) {
  guard.walking = false;
  if (guard.route.empty()) {
    return;  // the guard file never leaves a route empty
  }
  RouteCode code = guard.route[guard.routeCursor];
  // The frame that wraps the counter still plays the old code.
  if (guard.routeTicks >= guard.framesPerTile) {
    guard.routeTicks = 0;
    guard.routeCursor =
        guard.routeCursor + 1 < static_cast<int>(guard.route.size())
            ? guard.routeCursor + 1
            : 0;
  }
  guard.facing = facingOfCode(code, guard.facing);
  // A blocked step is not made up: the route's time runs on.
  if (walksATile(code) && !guardStepBlocked(guard, player, map, roster)) {
    Offset step = stepOf(guard);
    guard.footX += step.x;
    guard.footY += step.y;
    guard.walking = true;
  }
  ++guard.routeTicks;
}

bool updateGuard(GuardRecord& guard, const PlayerState& player,
                 const StageMap& map, const GuardRoster& roster,
                 GameMode mode) {
  applyModeSettings(guard, mode);
  patrolStep(guard, player, map, roster);
  bool seesHer = canSee(guard, player, map);
  animate(guard);
  guard.anchorX = guard.footX + map.scrollX;
  guard.anchorY = guard.footY + map.scrollY - 33;
  fillGuardSprite(guard);
  return seesHer;
}
