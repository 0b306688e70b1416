// The collision table and the chip sheet, both read once per process.
#include <string>

#include "data_token.h"
#include "media_files.h"
#include "platform.h"
#include "stage_map.h"

namespace {

const char* const atariPath = "GameData\\MapData\\AtariData.csv";

// A pump asks the display server for the window's events (a few
// microseconds in a window, where one before every byte made the table cost
// most of a millisecond of the first stage load's frame): the events are
// handled before the first byte and then once every so many.
constexpr int bytesPerPump = 4096;

void appendTo(DataToken& token, int byte, int file) {
  if (!token.append(byte)) {
    FileFatalAt(file, "collision value longer than 9 characters");
  }
}

}  // namespace

void readAtariData(StageMap& map) {
  DataFile data(atariPath);
  if (!data.isOpen()) {
    FileFatalCannotOpen(atariPath);
  }
  const int file = data.handle();
  DataToken token;
  int index = 0;
  bool heldReturn = false;
  // The window stays responsive while the table is read; a close request
  // stops the reading and leaves the values read so far.
  for (int read = 0;; ++read) {
    if (read % bytesPerPump == 0 && SysPump() != 0) {
      break;
    }
    int byte = FileGetc(file);
    if (byte == 255) {
      break;  // an unfinished token is dropped
    }
    if (heldReturn && byte != '\n') {
      appendTo(token, '\r', file);
    }
    heldReturn = false;
    if (byte == '\r') {
      heldReturn = true;
    } else if (byte == ',' || byte == '\n') {
      if (index >= chipTableSize) {
        FileFatalAt(file, "more than 256 collision values");
      }
      map.AtariData[index++] = static_cast<int>(token.convert(10));
      token.clear();
    } else {
      appendTo(token, byte, file);
    }
  }
}

void loadChipSheetOnce(StageMap& map) {
  if (!map.sheetPending) {
    return;
  }
  loadPictureCells(GamePicture::ChipSheet, map.chipImages);
  map.sheetPending = false;
  readAtariData(map);
}
