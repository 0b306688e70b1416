#include <unistd.h>

#include <climits>
#include <cstdio>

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
    if (value > INT_MAX) {
      value = INT_MAX;
    }
  }
  return static_cast<int>(negative ? -value : value);
}

std::string cleanName(const std::string& raw) {
  std::string name;
  for (char c : raw) {
    auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte <= 0x7f && name.size() < rankingNameLimit) {
      name += c;
    }
  }
  return name;
}

RankingEntry parseLine(const std::string& line) {
  RankingEntry entry;
  size_t comma = line.find(',');
  if (comma == std::string::npos) {
    return entry;
  }
  int time = parseTime(line.substr(comma + 1));
  if (time < 0) {
    return entry;
  }
  entry.name = cleanName(line.substr(0, comma));
  entry.time = time;
  return entry;
}

// Ten rows are a few hundred bytes; only the start of a longer file is read.
constexpr size_t rankingReadLimit = size_t{1} << 20;

// The start of the file; false for a missing one. The Data folder is
// outside input: anything but a regular file counts as missing, with a
// line saying so.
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

}  // namespace

RankingTable loadRanking(const std::string& fileName) {
  RankingTable table;
  table.fileName = fileName;
  std::string bytes;
  if (!readRankingStart(fileName, bytes)) {
    return table;
  }
  // Lines end at LF; a CR before it is dropped; a last line may lack its LF.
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
  return table;
}

std::string rankingFileText(const RankingTable& table) {
  std::string text;
  char buffer[64];
  for (const RankingEntry& entry : table.rows) {
    std::snprintf(buffer, sizeof buffer, ",%d\r\n", entry.time);
    text += entry.name;
    text += buffer;
  }
  return text;
}

std::string rankingTempPath(const RankingTable& table) {
  return FileNativePath(table.fileName) + ".new";
}

bool writeRankingFile(const RankingTable& table, const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    return false;
  }
  std::string text = rankingFileText(table);
  bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  ok = std::fflush(file) == 0 && ok;
  // On the disk before the rename, or a power cut could leave an empty file
  // under the old name.
  ok = fsync(fileno(file)) == 0 && ok;
  ok = std::fclose(file) == 0 && ok;
  return ok;
}

bool saveRanking(const RankingTable& table) {
  std::string temp = rankingTempPath(table);
  std::string target = FileNativePath(table.fileName);
  if (writeRankingFile(table, temp) &&
      std::rename(temp.c_str(), target.c_str()) == 0) {
    return true;
  }
  std::remove(temp.c_str());
  std::fprintf(stderr, "%s: the ranking could not be saved\n", target.c_str());
  return false;
}

int rankPlace(const RankingTable& table, int time) {
  for (int k = 0; k < rankingRows; ++k) {
    int rowTime = table.rows[k].time;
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
  for (int k = rankingRows - 1; k >= place; --k) {
    table.rows[k] = table.rows[k - 1];
  }
  table.rows[place - 1] = entry;
  return place;
}
