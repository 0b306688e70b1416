#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "platform.h"
#include "ranking_table.h"

namespace {

// strtol's rules without its undefined overflow: blanks, a sign, digits up
// to the first other character; 0 when there are none.
int parseTime(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
    ++i;
  }
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    // Clamping at each digit keeps the next multiplication by ten within long long, however many
    // digits follow.
    if (value > INT_MAX) {
      value = INT_MAX;
    }
  }
  return static_cast<int>(negative ? -value : value);
}

// A line is kept as it was read: rows are neither sorted nor mended, and
// what a save writes back of them is what it found.
RankingEntry parseLine(const std::string& line) {
  RankingEntry entry;
  entry.storedLine = line;
  size_t comma = line.find(',');
  if (comma == std::string::npos) {
    return entry;
  }
  entry.name = line.substr(0, comma);
  entry.time = parseTime(line.substr(comma + 1));
  return entry;
}

// Lines end at LF; a CR before it is dropped; a last line may lack its LF.
void readRows(const std::string& bytes, RankingTable& table) {
  size_t start = 0;
  for (int row = 0; row < rankingRows && start < bytes.size(); ++row) {
    size_t end = bytes.find('\n', start);
    end = end == std::string::npos ? bytes.size() : end;
    std::string line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    table.rows[row] = parseLine(line);
    start = end + 1;
  }
}

// Ten rows are a few hundred bytes; only the start of a longer file is read.
constexpr size_t rankingReadLimit = size_t{1} << 20;

// The start of the file; false for a missing one. The Data folder is
// outside input: a file that cannot be read, or anything but a regular
// file, counts as missing at start-up, with a line saying so (and a save
// will not replace it).
bool readRankingStart(const std::string& path, std::string& bytes) {
  std::string why;
  if (FileReadStart(path, rankingReadLimit, bytes, why)) {
    return true;
  }
  if (!why.empty()) {
    std::fprintf(stderr, "%s: %s; the ranking starts empty\n",
                 FileNativePath(path).c_str(), why.c_str());
  }
  return false;
}

// The file as it is now, for a save; false (with why) when it is there but
// cannot be read: what it holds must not be written over.
bool readAgain(const std::string& fileName, RankingTable& now,
               std::string& why) {
  std::string bytes;
  if (FileReadStart(fileName, rankingReadLimit, bytes, why)) {
    readRows(bytes, now);
    return true;
  }
  return why.empty();
}

void placeAt(RankingTable& table, const RankingEntry& entry, int place) {
  for (int k = rankingRows - 1; k >= place; --k) {
    table.rows[k] = table.rows[k - 1];
  }
  table.rows[place - 1] = entry;
}

// How many of the entries have no place left: a time that another game's
// better ones have pushed out is not saved, and it takes no saved time's
// row.
int placeUnsaved(const std::vector<RankingEntry>& unsaved, RankingTable& now) {
  int left = 0;
  for (const RankingEntry& entry : unsaved) {
    int place = rankPlace(now, entry.time);
    if (place == 0) {
      ++left;
    } else {
      placeAt(now, entry, place);
    }
  }
  return left;
}

// Under the lock: the file as it is now, the unsaved times placed into it,
// and written when one has found a place. left: those that found none.
bool placeAndWrite(const std::vector<RankingEntry>& unsaved, RankingTable& now,
                   int& left, std::string& why) {
  if (!readAgain(now.fileName, now, why)) {
    return false;
  }
  left = placeUnsaved(unsaved, now);
  return left == static_cast<int>(unsaved.size()) ||
         FileReplace(now.fileName, rankingFileText(now), why);
}

bool notSaved(const std::string& target, const std::string& why) {
  std::fprintf(stderr, "%s: the ranking could not be saved (%s)\n",
               target.c_str(), why.c_str());
  return false;
}

}  // namespace

RankingTable loadRanking(const std::string& fileName) {
  RankingTable table;
  table.fileName = fileName;
  std::string bytes;
  if (readRankingStart(fileName, bytes)) {
    readRows(bytes, table);
  }
  return table;
}

std::string rankingFileText(const RankingTable& table) {
  std::string text;
  for (const RankingEntry& entry : table.rows) {
    if (entry.storedLine) {
      text += *entry.storedLine;
    } else {
      text += entry.name + "," + std::to_string(entry.time);
    }
    text += "\r\n";
  }
  return text;
}

std::string rankingLockPath(const RankingTable& table) {
  return FileNativePath(table.fileName) + ".lock";
}

bool saveRanking(RankingTable& table, int lockWaitMs) {
  if (table.unsaved.empty()) {
    return true;
  }
  std::string target = FileNativePath(table.fileName);
  std::string why;
  int lock = FileLock(rankingLockPath(table), lockWaitMs, why);
  if (lock < 0) {
    return notSaved(target, why);
  }
  RankingTable now;
  now.fileName = table.fileName;
  int left = 0;
  bool written = placeAndWrite(table.unsaved, now, left, why);
  FileUnlock(lock);
  if (!written) {
    return notSaved(target, why);
  }
  table = now;
  if (left > 0) {
    std::fprintf(stderr,
                 "%s: the new time was not saved: ten times at least as good "
                 "were saved first\n",
                 target.c_str());
    return false;
  }
  return true;
}

int rankPlace(const RankingTable& table, int time) {
  for (int k = 0; k < rankingRows; ++k) {
    int rowTime = table.rows[k].time;
    // Strictly greater: an equal time goes below the older one. With 60, 90 and an empty row, 75
    // gets place 2 and 90 gets place 3.
    if (rowTime == -1 || rowTime > time) {
      return k + 1;
    }
  }
  return 0;
}

int insertRanking(RankingTable& table, const RankingEntry& entry) {
  int place = rankPlace(table, entry.time);
  if (place == 0) {
    place = rankingRows;
  }
  placeAt(table, entry, place);
  table.unsaved.push_back(entry);
  return place;
}
