// The guard file: one line per guard, "column,row,facing,speed,route", the
// route a slash-separated list of moves such as d3/r2/u0/.4.
#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "data_token.h"
#include "guard_record.h"
#include "media_files.h"
#include "platform.h"
#include "route_code.h"
#include "stage_map.h"

namespace {

constexpr int endOfFile = 255;
// Nine digits of count would ask for billions of codes; a real patrol is a
// few hundred.
constexpr int routeLimit = 65536;

bool isDigit(int byte) { return byte >= '0' && byte <= '9'; }
bool isRouteLetter(int byte) {
  return byte == 'u' || byte == 'd' || byte == 'l' || byte == 'r' ||
         byte == '.';
}

// The facing of a route letter (u, d, l, r); none for the full stop.
std::optional<Direction> directionOfRouteLetter(int letter) {
  return letter == '.' ? std::nullopt : directionOfLetter(letter - 'a' + 'A');
}

std::optional<RouteCode> faceCodeOf(int letter) {
  std::optional<Direction> d = directionOfRouteLetter(letter);
  return d ? std::optional<RouteCode>(faceCode(*d)) : std::nullopt;
}

RouteCode walkCodeOf(int letter) {
  std::optional<Direction> d = directionOfRouteLetter(letter);
  return d ? walkCode(*d) : RouteCode::Stand;
}

struct GuardReader {
  GuardRoster& roster;
  const StageMap& map;
  int file;
  int guardIndex = 0;
  GuardRecord* open = nullptr;
  int field = 1;
  DataToken token;

  void append(int byte) {
    if (!token.append(byte)) {
      FileFatalAt(file, "number longer than 9 characters");
    }
  }

  void openRecord() {
    if (guardIndex >= guardCount) {
      FileFatalAt(file, "more than ten guards");
    }
    open = &roster.guards[guardIndex];
    open->active = true;
    open->slot = guardIndex;
    field = 1;
    token.clear();
  }

  // The patrol needs at least one code to play.
  void closeRecord() {
    if (open->route.empty()) {
      FileFatalAt(file, "guard without a route");
    }
    open = nullptr;
    ++guardIndex;
  }

  void storeNumber() {
    int n = static_cast<int>(token.convert(10));
    token.clear();
    // Only digits reach here, so n is never negative.
    if (field != 4 && n >= mapLimit) {
      FileFatalAt(file, "guard outside the 200 x 200 map");
    }
    if (field == 1) {
      open->footX = tileSize * n;
      open->anchorX = tileSize * n + map.scrollX;
    } else if (field == 2) {
      open->footY = tileSize * n;
      open->anchorY = tileSize * n + map.scrollY - 33;
    } else {
      if (n <= 0 || tileSize % n != 0) {
        FileFatalAt(file, "speed must divide 32");
      }
      open->framesPerTile = n;
    }
  }

  void readFacing(int letter) {
    std::optional<Direction> facing = directionOfLetter(letter);
    if (!facing) {
      FileFatalAt(file, "facing must be U, D, L or R");
    }
    open->facing = *facing;
    if (FileGetc(file) != ',') {
      FileFatalAt(file, "comma expected after the facing");
    }
    field = 4;
  }

  // Every step counts against the limit, a face step as one code.
  void checkRouteRoom(int codes) {
    if (codes > routeLimit - static_cast<int>(open->route.size())) {
      FileFatalAt(file, "route longer than 65536 codes");
    }
  }

  // Returns the byte that ended the step.
  int readRouteStep(int letter) {
    int byte = FileGetc(file);
    if (byte == '0') {
      // The full stop's face step adds nothing.
      if (std::optional<RouteCode> code = faceCodeOf(letter)) {
        checkRouteRoom(1);
        open->route.push_back(*code);
      }
      return FileGetc(file);
    }
    if (!isDigit(byte) && byte != '/') {
      FileFatalAt(file, "route step needs a count");
    }
    while (byte != '/' && byte != '\r' && byte != '\n' && byte != endOfFile) {
      append(byte);
      byte = FileGetc(file);
    }
    int count = static_cast<int>(token.convert(10));
    token.clear();
    checkRouteRoom(count);
    open->route.insert(open->route.end(), count > 0 ? count : 0,
                       walkCodeOf(letter));
    return byte;
  }

  // Handles a byte that may end the line; false at the end of the file.
  bool finishByte(int byte) {
    if (byte == '\r') {
      byte = FileGetc(file);
    }
    if (byte == '\n') {
      closeRecord();
    } else if (byte == endOfFile) {
      return false;
    }
    return true;
  }

  // One byte of a line; false at the end of the file.
  bool readByte(int byte) {
    if (open == nullptr) {
      openRecord();
    }
    if (field == 1 || field == 2 || field == 4) {
      if (isDigit(byte)) {
        append(byte);
      } else if (byte == ',') {
        storeNumber();
        ++field;
      } else {
        FileFatalAt(file, "digit or comma expected");
      }
      return true;
    }
    if (field == 3) {
      readFacing(byte);
      return true;
    }
    if (isRouteLetter(byte)) {
      return finishByte(readRouteStep(byte));
    }
    return finishByte(byte);
  }

  void run() {
    for (;;) {
      int byte = FileGetc(file);
      if (byte == endOfFile || !readByte(byte)) {
        break;
      }
    }
    if (open != nullptr) {
      closeRecord();  // the last line may end at the end of the file
    }
  }
};

}  // namespace

void resetGuard(GuardRecord& guard, bool loadSheet) {
  if (loadSheet) {
    loadPictureCells(GamePicture::Guard, guard.images);
  }
  GuardRecord fresh;
  fresh.slot = guard.slot;
  fresh.footX = guard.footX;
  fresh.footY = guard.footY;
  std::copy(std::begin(guard.images), std::end(guard.images),
            std::begin(fresh.images));
  // The route's storage is kept for the next file's route.
  fresh.route = std::move(guard.route);
  fresh.route.clear();
  guard = std::move(fresh);
}

void loadGuardFile(const char* path, GuardRoster& roster, const StageMap& map) {
  DataFile file(path);
  if (!file.isOpen()) {
    FileFatalCannotOpen(path);
  }
  GuardReader reader{roster, map, file.handle(), 0, nullptr, 1, {}};
  reader.run();
}
