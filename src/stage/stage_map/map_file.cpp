// The map file: one line per tile row, one comma-separated cell per column,
// up to three base-14 chip codes per cell separated by slashes.
#include <string>

#include "data_token.h"
#include "platform.h"
#include "stage_map.h"

namespace {

enum class Layer { Base, Object, Top };

struct MapReader {
  StageMap& map;
  int file;
  DataToken token;
  int column = 0;
  int row = 0;
  Layer layer = Layer::Base;
  int lastLineLength = 0;

  void append(int byte) {
    if (!token.append(byte)) {
      FileFatalAt(file, "chip code longer than 9 characters");
    }
  }

  int* layerCells() {
    switch (layer) {
      case Layer::Base:
        return map.baseLayer;
      case Layer::Object:
        return map.objectLayer;
      case Layer::Top:
        break;
    }
    return map.topLayer;
  }

  void storeToken() {
    long code = token.convert(map.sheetRows);
    token.clear();
    if (code < 0) {
      FileFatalAt(file, "negative chip code");
    }
    long chip = code / map.sheetRows * map.sheetColumns + code % map.sheetRows;
    if (chip >= chipCount) {
      FileFatalAt(file, "chip code beyond the chip sheet");
    }
    if (column >= mapLimit) {
      FileFatalAt(file, "more than 200 columns");
    }
    if (row >= mapLimit) {
      FileFatalAt(file, "more than 200 rows");
    }
    layerCells()[cellIndex(column, row)] = static_cast<int>(chip);
  }

  void separate(int byte) {
    storeToken();
    if (byte == ',') {
      ++column;
      layer = Layer::Base;
    } else if (byte == '/') {
      layer = layer == Layer::Base ? Layer::Object : Layer::Top;
    } else {
      lastLineLength = column;
      column = 0;
      ++row;
      layer = Layer::Base;
    }
  }

  void run() {
    // A carriage return is held back until the next byte: before a line
    // feed it changes nothing and does not count toward a token's length.
    bool heldReturn = false;
    for (;;) {
      int byte = FileGetc(file);
      if (byte == 255) {
        break;  // an unfinished token is dropped
      }
      if (heldReturn && byte != '\n') {
        append('\r');
      }
      heldReturn = false;
      if (byte == '\r') {
        heldReturn = true;
      } else if (byte == ',' || byte == '\n' || byte == '/') {
        separate(byte);
      } else {
        append(byte);
      }
    }
    map.heightTiles = row;
    // The width is that of the last line ended by a line feed.
    map.widthTiles = lastLineLength + 1;
  }
};

}  // namespace

void readMapFile(StageMap& map, const std::string& path) {
  DataFile file(path);
  if (!file.isOpen()) {
    FileFatalCannotOpen(path);
  }
  MapReader reader{map, file.handle(), {}};
  reader.run();
}
