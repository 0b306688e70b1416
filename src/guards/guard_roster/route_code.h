// The codes of a guard's route, as the guard file's steps give them and the
// patrol plays them, one code for framesPerTile frames.
#pragma once

#include <cstdint>

#include "direction.h"

// The numbers are the route codes of the guard data; their order (Up, Down,
// Left, Right) is not that of Direction, so the conversions below are the
// only way between the two.
enum class RouteCode : std::int32_t {
  WalkUp = 0,
  WalkDown = 1,
  WalkLeft = 2,
  WalkRight = 3,
  FaceUp = 4,
  FaceDown = 5,
  FaceLeft = 6,
  FaceRight = 7,
  Stand = 8,  // facing unchanged
};

constexpr bool walksATile(RouteCode code) {
  return code == RouteCode::WalkUp || code == RouteCode::WalkDown ||
         code == RouteCode::WalkLeft || code == RouteCode::WalkRight;
}

// The facing a walk or face code gives; Stand keeps the one the guard has.
constexpr Direction facingOfCode(RouteCode code, Direction current) {
  switch (code) {
    case RouteCode::WalkUp:
    case RouteCode::FaceUp:
      return Direction::Up;
    case RouteCode::WalkDown:
    case RouteCode::FaceDown:
      return Direction::Down;
    case RouteCode::WalkLeft:
    case RouteCode::FaceLeft:
      return Direction::Left;
    case RouteCode::WalkRight:
    case RouteCode::FaceRight:
      return Direction::Right;
    case RouteCode::Stand:
      break;
  }
  return current;
}

constexpr RouteCode walkCode(Direction d) {
  switch (d) {
    case Direction::Left:
      return RouteCode::WalkLeft;
    case Direction::Right:
      return RouteCode::WalkRight;
    case Direction::Up:
      return RouteCode::WalkUp;
    case Direction::Down:
      break;
  }
  return RouteCode::WalkDown;
}

constexpr RouteCode faceCode(Direction d) {
  switch (d) {
    case Direction::Left:
      return RouteCode::FaceLeft;
    case Direction::Right:
      return RouteCode::FaceRight;
    case Direction::Up:
      return RouteCode::FaceUp;
    case Direction::Down:
      break;
  }
  return RouteCode::FaceDown;
}

constexpr bool conversionsAgree() {
  for (Direction d :
       {Direction::Left, Direction::Right, Direction::Up, Direction::Down}) {
    if (facingOfCode(walkCode(d), Direction::Down) != d ||
        facingOfCode(faceCode(d), Direction::Down) != d) {
      return false;
    }
  }
  return true;
}
static_assert(conversionsAgree(), "a walk and a face code keep their facing");
