// The best ten clear times of a game mode and their files.
#pragma once

#include <string>

struct RankingEntry {
  std::string name;
  int time = -1;
};

struct RankingTable {
  RankingEntry rows[10];
  std::string fileName;
};

RankingTable loadRanking(const std::string& fileName);
// Writes to a temporary file in the same folder and renames it over the old
// one, so a crash never loses the saved times. false (with one line on
// stderr) when the file cannot be written.
bool saveRanking(const RankingTable& table);
int insertRanking(RankingTable& table, const RankingEntry& entry);
// The first row (from 1) whose time is empty or greater; 0 when none.
int rankPlace(const RankingTable& table, int time);
void drawRanking(const RankingTable& table);

extern std::string enteredName;
int nameEntry(RankingTable& table);
