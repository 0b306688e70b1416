/*
 * Names a facing by enum value, so names must follow Direction's order.
 */
#include "direction.h"

const char* directionName(Direction d) {
  static const char* const names[] = {"Left", "Right", "Up", "Down"};
  return names[static_cast<int>(d)];
}
