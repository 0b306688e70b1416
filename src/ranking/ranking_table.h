// The best ten clear times of a game mode and their files.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct RunTimer;
struct SoundTable;

constexpr int rankingRows = 10;
constexpr int rankingNameLimit = 10;
// How long a save waits for another game's save in the same folder.
constexpr int rankingLockWaitMs = 5000;

struct RankingEntry {
  // Typed: 0..10 bytes of 0x20..0x7F, never a comma. Read from a file: the
  // bytes before the line's first comma, whatever they are.
  std::string name;
  int time = -1;  // whole seconds; -1 marks an empty row
  // A row read from its file is written back as its line was, byte for
  // byte (without the line end); a row the game made has none.
  std::optional<std::string> storedLine = std::nullopt;
};

struct RankingTable {
  RankingEntry rows[rankingRows];
  std::string fileName;
  // Entries inserted since the table last matched its file. Another game in
  // the same folder may have saved since: a save places these into the file
  // as it is then.
  std::vector<RankingEntry> unsaved;
};

// Ten empty rows when the file is missing. Lines past the tenth are ignored.
// Every row keeps its line as it was: its name is what stands before the
// first comma, its time is read as strtol reads it (a line without a comma
// is an empty row), and a save writes the line back unchanged.
RankingTable loadRanking(const std::string& fileName);
// Under the file's lock, reads the file again, places the unsaved entries
// into it as insertRanking does (but a time that has no place left is not
// saved: it takes no saved time's row) and replaces it whole (a new file
// renamed over the old one, so that a crash never loses the saved times);
// the table then holds what the file holds. true when every unsaved entry
// is saved; otherwise one line on stderr says why, and an entry that could
// not be written stays unsaved in the table.
bool saveRanking(RankingTable& table, int lockWaitMs = rankingLockWaitMs);
// The ten lines with CR LF, as saveRanking writes them: a stored row as it
// was read, another as "%s,%d".
std::string rankingFileText(const RankingTable& table);
// The lock file beside the ranking file.
std::string rankingLockPath(const RankingTable& table);

// Places the entry (the first row whose time is -1 or greater, else row 10)
// and remembers it as unsaved; its place 1..10.
int insertRanking(RankingTable& table, const RankingEntry& entry);
// The first row (from 1) whose time is empty or greater; 0 when none.
int rankPlace(const RankingTable& table, int time);
// The text of row k (1..10) on the ranking screen, in UTF-8: a stored name
// of any bytes shows as at most ten columns of Shift-JIS.
std::string rankingRowText(int k, const RankingEntry& entry);
void drawRanking(const RankingTable& table);

// One frame of the name entry of the run timed so, over the backdrop
// picture, the name as typed so far kept in enteredName: 0 = stay, 1 =
// entered and saved.
int nameEntry(std::string& enteredName, RankingTable& table,
              const RunTimer& timer, int backdrop, const SoundTable& sounds);
