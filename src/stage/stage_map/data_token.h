// The short number tokens of the map, collision and guard files.
#pragma once

#include <cstdlib>

// Room for nine characters, as the formats allow; anything longer is a fault
// of the data that the readers report.
struct DataToken {
  static constexpr int limit = 9;
  char text[limit + 1] = {};
  int length = 0;

  // False when the token is already full.
  bool append(int byte) {
    if (length == limit) {
      return false;
    }
    text[length++] = static_cast<char>(byte);
    text[length] = '\0';
    return true;
  }
  void clear() {
    length = 0;
    text[0] = '\0';
  }
  // C-library rules: leading blanks, a sign, digits up to the first other
  // character; an empty token gives 0.
  long convert(int base) const { return std::strtol(text, nullptr, base); }
};
