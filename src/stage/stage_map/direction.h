// The facing of the heroine and the guards. Its numbers are those of the
// event command playermove; the guards' route codes and the sprite sheets
// have orders of their own, reached only through the conversions named
// here and in route_code.h.
#pragma once

#include <optional>

enum class Direction { Left = 0, Right = 1, Up = 2, Down = 3 };

const char* directionName(Direction d);

// The facing of a number as the event data writes it (0-3), none for any
// other number.
constexpr std::optional<Direction> directionOfNumber(int number) {
  if (number < 0 || number > static_cast<int>(Direction::Down)) {
    return std::nullopt;
  }
  return static_cast<Direction>(number);
}

// The facing of a letter as the guard file writes it: U, D, L or R.
constexpr std::optional<Direction> directionOfLetter(int letter) {
  switch (letter) {
    case 'U':
      return Direction::Up;
    case 'D':
      return Direction::Down;
    case 'L':
      return Direction::Left;
    case 'R':
      return Direction::Right;
    default:
      return std::nullopt;
  }
}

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
