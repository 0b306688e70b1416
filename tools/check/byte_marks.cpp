#include "byte_marks.h"

#include <string>

#include "data_check.h"
#include "data_files.h"
#include "platform.h"

namespace {

void warn(DataCheck& check, const std::string& path, BytePlace at,
          const std::string& what) {
  check.findings.push_back(
      {FileNativePath(path), at.line, at.column, false, what});
}

bool startsWith(const std::string& bytes, const char* mark) {
  return bytes.rfind(mark, 0) == 0;
}

// What reading the mark's three bytes as data does to the file; nullptr
// where the reader passes over the first line (a header).
const char* utf8MarkEffect(DataKind kind) {
  switch (kind) {
    case DataKind::Map:
      return "the game reads its bytes as part of the first cell, which "
             "becomes chip 0";
    case DataKind::Collision:
      return "the game reads its bytes as part of the first value, which "
             "becomes 0";
    case DataKind::Guards:
      return "the game reads its bytes as the first guard's column and "
             "refuses the file";
    case DataKind::Message:
      return "the game reads its bytes as the first line's portrait and "
             "layout codes, so that line shows no text";
    default:
      return nullptr;
  }
}

// Answers whether the file starts with a mark that ends it for the game.
bool checkMarks(DataCheck& check, const DataFileEntry& file,
                const std::string& bytes) {
  const std::string saveAs = " (save it as plain text without a mark)";
  if (startsWith(bytes, "\xFF\xFE")) {
    warn(check, file.path, {1, 1},
         "UTF-16 little-endian byte-order mark: its byte 0xFF ends the file "
         "for the game, which reads nothing of it" +
             saveAs);
    return true;
  }
  if (startsWith(bytes, "\xFE\xFF")) {
    warn(check, file.path, {1, 1},
         "UTF-16 big-endian byte-order mark: its byte 0xFF ends the file for "
         "the game, which reads only the byte before it" +
             saveAs);
    return true;
  }
  const char* effect = utf8MarkEffect(file.kind);
  if (startsWith(bytes, "\xEF\xBB\xBF") && effect != nullptr) {
    warn(check, file.path, {1, 1},
         std::string("UTF-8 byte-order mark: ") + effect + saveAs);
  }
  return false;
}

}  // namespace

void checkByteMarks(DataCheck& check) {
  for (const DataFileEntry& file : gameDataFiles()) {
    std::string bytes;
    if (!readDataBytes(file.path, bytes) || checkMarks(check, file, bytes)) {
      continue;
    }
    // A file the game refused says what the game says, and no more.
    // One that stands last loses nothing.
    size_t at = bytes.find('\xFF');
    if (at == std::string::npos || at + 1 == bytes.size() ||
        !readByTheGame(check, file)) {
      continue;
    }
    size_t after = bytes.size() - at - 1;
    warn(check, file.path, placeOf(bytes, at),
         "byte 0xFF, which the game reads as the end of the file: " +
             (after == 1
                  ? std::string("the byte after it is")
                  : "the " + std::to_string(after) + " bytes after it are") +
             " never read");
  }
}
