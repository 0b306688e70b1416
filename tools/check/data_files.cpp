/*
 * Lists the data files from fixed paths, the stage table and the message table, and gives the
 * byte-level checks raw bytes and text positions. Stages may share a file, so the list keeps its
 * first mention, while readByTheGame asks the stages that name it. The read results in DataCheck
 * must be filled in before that question makes sense.
 */
#include "data_files.h"

#include <set>

#include "data_check.h"
#include "flag_store.h"
#include "message_table.h"
#include "platform.h"
#include "stage_table.h"

std::vector<DataFileEntry> gameDataFiles() {
  std::vector<DataFileEntry> files;
  std::set<std::string> seen;
  auto add = [&](const char* path, DataKind kind) {
    // The null test must come first, since a stage row may have no guard file and a std::string
    // cannot be built from null.
    if (path != nullptr && seen.insert(path).second) {
      files.push_back({path, kind});
    }
  };
  add(flagDeclarationPath, DataKind::Flags);
  add("GameData\\MapData\\AtariData.csv", DataKind::Collision);
  for (const StageRow& row : StageTable) {
    add(row.mapFile, DataKind::Map);
    add(row.eventFile, DataKind::Events);
    add(row.guardFile, DataKind::Guards);
  }
  for (int m = 1; m <= messageFileCount; ++m) {
    add(messageFile(m), DataKind::Message);
  }
  return files;
}

bool readDataBytes(const std::string& path, std::string& bytes) {
  std::string why;
  // One byte past the bound tells a file the reader would refuse.
  return FileReadStart(path, fileDataLimit + 1, bytes, why) &&
         bytes.size() <= fileDataLimit;
}

BytePlace placeOf(const std::string& bytes, size_t at) {
  BytePlace place;
  for (size_t i = 0; i < at && i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      ++place.line;
      place.column = 1;
    } else {
      ++place.column;
    }
  }
  return place;
}

bool readByTheGame(const DataCheck& check, const DataFileEntry& file) {
  switch (file.kind) {
    case DataKind::Flags:
      return check.flagsRead;
    case DataKind::Collision:
      return check.atariRead;
    case DataKind::Message:
      return true;
    default:
      break;
  }
  // One stage that failed to read a shared file is enough for false; a path that no stage names
  // comes out true.
  for (int s = 0; s < stageCount; ++s) {
    const StageRow& row = StageTable[s];
    const CheckedStage& stage = check.stages[s];
    if ((file.kind == DataKind::Map && file.path == row.mapFile &&
         !stage.mapRead) ||
        (file.kind == DataKind::Events && file.path == row.eventFile &&
         !stage.eventsRead) ||
        (file.kind == DataKind::Guards && row.guardFile != nullptr &&
         file.path == row.guardFile && !stage.guardsRead)) {
      return false;
    }
  }
  return true;
}
