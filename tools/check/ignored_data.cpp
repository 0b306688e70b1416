#include "ignored_data.h"

#include <cstdio>
#include <string>

#include "data_check.h"
#include "data_files.h"
#include "platform.h"
#include "stage_map.h"
#include "stage_table.h"

namespace {

const char* const atariPath = "GameData\\MapData\\AtariData.csv";

void warn(DataCheck& check, const std::string& file, int line, int column,
          const std::string& what) {
  check.findings.push_back({file, line, column, false, what});
}

std::string ordinal(int n) {
  const char* suffix = "th";
  if (n % 100 < 11 || n % 100 > 13) {
    suffix = n % 10 == 1   ? "st"
             : n % 10 == 2 ? "nd"
             : n % 10 == 3 ? "rd"
                           : "th";
  }
  return std::to_string(n) + suffix;
}

// The reader stores a value at every comma and line feed, in chip order, up
// to the first byte 0xFF.
void checkCollisionValues(DataCheck& check) {
  std::string bytes;
  if (!check.atariRead || !readDataBytes(atariPath, bytes)) {
    return;
  }
  bytes = bytes.substr(0, bytes.find('\xFF'));
  int values = 0;
  size_t valueStart = 0;
  size_t firstExtra = std::string::npos;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != ',' && bytes[i] != '\n') {
      continue;
    }
    if (++values == chipCount + 1) {
      firstExtra = valueStart;
    }
    valueStart = i + 1;
  }
  if (firstExtra == std::string::npos) {
    return;
  }
  BytePlace at = placeOf(bytes, firstExtra);
  warn(check, FileNativePath(atariPath), at.line, at.column,
       "collision table of " + std::to_string(values) + " values for " +
           std::to_string(chipCount) +
           " chips: from this one on they belong to no chip (one too many "
           "further up gives every chip after it the value of the one "
           "before)");
}

const char* commandWord(int kind) {
  switch (kind) {
    case commandMapch:
      return "mapch";
    case commandText:
      return "text";
    case commandSound:
      return "sound";
    case commandFadein:
      return "fadein";
    case commandFadeout:
      return "fadeout";
    case commandPlayermove:
      return "playermove";
    case commandOkuzyouevent:
      return "okuzyouevent";
  }
  return "a flag command";
}

// mapch uses three arguments and every other command one; a flag command
// takes the value after its last slash.
void checkArgumentCounts(DataCheck& check, const EventRecord& e) {
  for (size_t i = 0; i < e.commandKinds.size() && i < e.argumentCounts.size();
       ++i) {
    int kind = e.commandKinds[i];
    int used = kind == commandMapch ? 3 : 1;
    int written = e.argumentCounts[i];
    if (written <= used) {
      continue;
    }
    int column = i < e.commandColumns.size() ? e.commandColumns[i] : 1;
    std::string what =
        kind == commandFlag
            ? "a flag command takes one value: the game takes only the last "
              "of the " +
                  std::to_string(written) + " written"
        : kind == commandMapch
            ? std::string(
                  "mapch takes 3 arguments (column / row / map id): the game "
                  "ignores the ") +
                  ordinal(used + 1) + (written > used + 1 ? " and after" : "")
            : std::string(commandWord(kind)) +
                  " takes one argument: the game ignores the " +
                  ordinal(used + 1) + (written > used + 1 ? " and after" : "");
    warn(check, e.file, e.line, column, what);
  }
}

bool isRouteLetter(char c) {
  return c == 'u' || c == 'd' || c == 'l' || c == 'r' || c == '.';
}

std::string byteText(char c) {
  auto u = static_cast<unsigned char>(c);
  if (u >= 0x21 && u < 0x7f) {
    return std::string("'") + c + "'";
  }
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", u);
  return text;
}

struct RouteSlip {
  size_t at = std::string::npos;
  bool inCount = false;
};

// The first byte of a route the guard reader passes over, as it reads: a
// step is a letter and 0 (a face step, after which one byte is taken as the
// separator) or a letter and a count up to the next slash, whose first
// other byte ends the number.
RouteSlip firstRouteSlip(const std::string& route) {
  size_t n = route.size();
  size_t i = 0;
  while (i < n) {
    char b = route[i];
    if (b == '/') {
      ++i;
    } else if (!isRouteLetter(b) || i + 1 >= n) {
      return {i, false};
    } else if (route[i + 1] == '0') {
      i += 2;
      if (i < n && route[i] != '/') {
        return {i, false};
      }
      ++i;
    } else {
      size_t j = i + 1;
      while (j < n && route[j] != '/') {
        if (route[j] < '0' || route[j] > '9') {
          return {j, true};
        }
        ++j;
      }
      i = j + 1;
    }
  }
  return {};
}

void checkRoutes(DataCheck& check, const char* path) {
  std::string bytes;
  if (!readDataBytes(path, bytes)) {
    return;
  }
  bytes = bytes.substr(0, bytes.find('\xFF'));
  int line = 1;
  for (size_t start = 0; start < bytes.size(); ++line) {
    size_t end = bytes.find('\n', start);
    end = end == std::string::npos ? bytes.size() : end;
    std::string text = bytes.substr(start, end - start);
    start = end + 1;
    if (!text.empty() && text.back() == '\r') {
      text.pop_back();
    }
    size_t routeStart = 0;
    for (int comma = 0; comma < 4 && routeStart != std::string::npos; ++comma) {
      routeStart = text.find(',', routeStart);
      routeStart =
          routeStart == std::string::npos ? routeStart : routeStart + 1;
    }
    if (routeStart == std::string::npos) {
      continue;
    }
    RouteSlip slip = firstRouteSlip(text.substr(routeStart));
    if (slip.at == std::string::npos) {
      continue;
    }
    char b = text[routeStart + slip.at];
    warn(check, FileNativePath(path), line,
         static_cast<int>(routeStart + slip.at) + 1,
         slip.inCount
             ? byteText(b) +
                   " ends the count of this route step: the game passes over "
                   "it and the rest up to the next slash"
             : byteText(b) +
                   " is not a route step: the game passes over it (a step is "
                   "u, d, l, r or . with a count, steps between slashes)");
  }
}

}  // namespace

void checkIgnoredData(DataCheck& check) {
  checkCollisionValues(check);
  for (int s = 0; s < stageCount; ++s) {
    const CheckedStage& stage = check.stages[s];
    if (stage.eventsRead) {
      for (const EventRecord& e : stage.events.events) {
        checkArgumentCounts(check, e);
      }
    }
    if (stage.guardsRead) {
      checkRoutes(check, StageTable[s].guardFile);
    }
  }
}
