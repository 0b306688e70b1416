#pragma once

enum class Direction { Left = 0, Right = 1, Up = 2, Down = 3 };

const char* directionName(Direction d);

struct Offset {
  int x = 0;
  int y = 0;
};

// A step of some pixels toward a facing: Left and Up decrease a coordinate,
// Right and Down increase it.
constexpr Offset stepToward(Direction d, int pixels) {
  switch (d) {
    case Direction::Left:
      return {-pixels, 0};
    case Direction::Right:
      return {pixels, 0};
    case Direction::Up:
      return {0, -pixels};
    case Direction::Down:
      break;
  }
  return {0, pixels};
}

// The heroine's and the guards' sheets both run Down, Left, Right, Up.
constexpr int sheetRowOf(Direction d) {
  switch (d) {
    case Direction::Down:
      return 0;
    case Direction::Left:
      return 1;
    case Direction::Right:
      return 2;
    case Direction::Up:
      break;
  }
  return 3;
}
