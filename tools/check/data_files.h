// Every data file the game reads byte by byte, each once, with what kind of
// file it is: the checks that look at the bytes as they are start here.
#pragma once

#include <string>
#include <vector>

struct DataCheck;

enum class DataKind { Map, Collision, Events, Flags, Guards, Message };

struct DataFileEntry {
  std::string path;  // as the game names it, with backslashes
  DataKind kind;
};

std::vector<DataFileEntry> gameDataFiles();

// The file's bytes as they are, a 0xFF included (the readers see it as the
// end); false for a file the game's reader cannot take (missing, no
// regular file, past the size bound).
bool readDataBytes(const std::string& path, std::string& bytes);

// Line and column (from 1, in bytes) of the byte at offset at.
struct BytePlace {
  int line = 1;
  int column = 1;
};
BytePlace placeOf(const std::string& bytes, size_t at);

// Whether the game's reader took the file without a fatal data error (a
// message file always: its reader has none).
bool readByTheGame(const DataCheck& check, const DataFileEntry& file);
