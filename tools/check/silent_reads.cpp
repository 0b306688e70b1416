#include "silent_reads.h"

#include <string>
#include <vector>

#include "platform.h"
#include "stage_map.h"
#include "stage_table.h"

namespace {

const char* const atariPath = "GameData\\MapData\\AtariData.csv";

// The bytes as they are, a 0xFF included (the readers see it as the end);
// only a file the game's reader takes (one byte past its bound tells).
bool readBytes(const std::string& path, std::string& bytes) {
  std::string why;
  return FileReadStart(path, fileDataLimit + 1, bytes, why) &&
         bytes.size() <= fileDataLimit;
}

void warn(DataCheck& check, const std::string& path, int line, int column,
          const std::string& what) {
  check.findings.push_back({FileNativePath(path), line, column, false, what});
}

// The reader stores a value at every comma and line feed.
void checkCollisionTable(DataCheck& check) {
  std::string bytes;
  if (!check.atariRead || !readBytes(atariPath, bytes)) {
    return;
  }
  int values = 0;
  for (char c : bytes) {
    values += c == ',' || c == '\n' ? 1 : 0;
  }
  if (values < chipCount) {
    warn(check, atariPath, 0, 0,
         "collision table of " + std::to_string(values) + " values for " +
             std::to_string(chipCount) + " chips: chips " +
             std::to_string(values) + "-" + std::to_string(chipCount - 1) +
             " never block");
  }
}

// The map is as wide as its last row ended by a line feed; a shorter row
// leaves the rest of its cells empty, and a last row without a line feed
// loses its last cell.
void checkMapRows(DataCheck& check, const char* path) {
  std::string bytes;
  if (!readBytes(path, bytes)) {
    return;
  }
  std::vector<size_t> cells;  // per row ended by a line feed
  size_t count = 1;
  for (char c : bytes) {
    if (c == ',') {
      ++count;
    } else if (c == '\n') {
      cells.push_back(count);
      count = 1;
    }
  }
  if (cells.empty()) {
    return;
  }
  size_t width = cells.back();
  for (size_t row = 0; row < cells.size(); ++row) {
    if (cells[row] < width) {
      warn(check, path, static_cast<int>(row) + 1, 1,
           "row of " + std::to_string(cells[row]) + " cells in a map " +
               std::to_string(width) + " wide: the rest are empty");
    }
  }
  if (bytes.back() != '\n') {
    warn(check, path, static_cast<int>(cells.size()) + 1, 1,
         "last row not ended by a line feed: the map is cut off there");
  }
}

}  // namespace

void checkSilentReads(DataCheck& check) {
  checkCollisionTable(check);
  for (int s = 0; s < stageCount; ++s) {
    if (check.stages[s].mapRead) {
      checkMapRows(check, StageTable[s].mapFile);
    }
  }
}
