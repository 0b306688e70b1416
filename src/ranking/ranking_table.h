// The best ten clear times of a game mode and their files.
#pragma once

#include <string>

constexpr int rankingRows = 10;
constexpr int rankingNameLimit = 10;

struct RankingEntry {
  std::string name;  // 0..10 bytes of 0x20..0x7F, never a comma
  int time = -1;     // whole seconds; -1 marks an empty row
};

struct RankingTable {
  RankingEntry rows[rankingRows];
  std::string fileName;
};

// Ten empty rows when the file is missing. Lines past the tenth are ignored;
// a line without a comma, or with a negative time, leaves its row empty; a
// name keeps only its first ten bytes of 0x20..0x7F, so that whatever the
// file holds, the table holds what name entry could have typed.
RankingTable loadRanking(const std::string& fileName);
// Writes to a temporary file in the same folder and renames it over the old
// one, so a crash never loses the saved times. false (with one line on
// stderr) when the file cannot be written.
bool saveRanking(const RankingTable& table);
// The ten "%s,%d" lines with CR LF, as saveRanking writes them.
std::string rankingFileText(const RankingTable& table);
// Where saveRanking writes before the rename.
std::string rankingTempPath(const RankingTable& table);
// Writes the ten lines to path and flushes them to the disk; false on any
// failure.
bool writeRankingFile(const RankingTable& table, const std::string& path);

int insertRanking(RankingTable& table, const RankingEntry& entry);
// The first row (from 1) whose time is empty or greater; 0 when none.
int rankPlace(const RankingTable& table, int time);
// The text of row k (1..10) on the ranking screen.
std::string rankingRowText(int k, const RankingEntry& entry);
void drawRanking(const RankingTable& table);

// Reset by resetRankingRecords.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
extern std::string enteredName;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)
// One frame of the name entry: 0 = stay, 1 = entered and saved.
int nameEntry(RankingTable& table);
