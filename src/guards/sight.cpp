// Whether a guard sees the heroine: a corner of her foot box inside the
// cone, close enough, with no wall on the ray. All in 64-bit reals.
#include <cmath>

#include "guard_record.h"
#include "guard_update.h"
#include "player_state.h"
#include "stage_map.h"

namespace {

constexpr double probeSize = 4.5;  // far corner from near corner
constexpr double probeHalf = 2.75;
constexpr double rayStride = 5.5;
// A corner this close to the eye lies inside the first probe.
constexpr double nearLimit = 2.4748737;
// Guards against a runaway march; a sight length of 120 needs about 25.
constexpr int probeLimit = 10000;

struct Point {
  double x;
  double y;
};

double distance(Point a, Point b) {
  double dx = a.x - b.x;
  double dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

// Probe points on tiles outside the map are not tested.
bool pointHidden(Point p, const StageMap& map) {
  int column = static_cast<int>(p.x / tileSize);
  int row = static_cast<int>(p.y / tileSize);
  if (column < 0 || column >= map.widthTiles || row < 0 ||
      row >= map.heightTiles) {
    return false;
  }
  return blocksSight(map, column, row);
}

bool rayBlocked(Point eye, Point corner, double d, const StageMap& map) {
  if (d <= nearLimit) {
    return false;
  }
  double phi = std::atan2(corner.y - eye.y, corner.x - eye.x);
  double vx = rayStride * std::cos(phi);
  double vy = rayStride * std::sin(phi);
  Point start{eye.x - probeHalf, eye.y - probeHalf};
  for (int n = 0; n < probeLimit; ++n) {
    Point near{start.x + n * vx, start.y + n * vy};
    Point far{near.x + probeSize, near.y + probeSize};
    if (pointHidden(near, map) || pointHidden(far, map)) {
      return true;
    }
    if (!(d > distance(far, eye))) {
      break;
    }
  }
  return false;
}

}  // namespace

bool canSee(const GuardRecord& guard, const PlayerState& player,
            const StageMap& map) {
  // The facing vector; the eye sits one pixel toward it.
  Offset facing = stepToward(guard.facing, 1);
  double fx = facing.x;
  double fy = facing.y;
  Point eye{guard.footX + 15.0 + fx, guard.footY + 15.0 + fy};
  double px = player.footX;
  double py = player.footY;
  const Point corners[4] = {
      {px, py}, {px, py + 31}, {px + 31, py}, {px + 31, py + 31}};
  for (const Point& corner : corners) {
    double dx = corner.x - eye.x;
    double dy = corner.y - eye.y;
    double d = std::sqrt(dx * dx + dy * dy);
    // At d = 0 the angle is not a number and the comparison fails.
    double theta = std::acos((dx * fx + dy * fy) / d);
    bool inView = theta <= guard.sightAngle / 2 && d <= guard.sightLength;
    if (inView && !rayBlocked(eye, corner, d, map)) {
      return true;
    }
  }
  return false;
}
