#include <cstdio>
#include <string>

#include "platform.h"
#include "ranking_table.h"

namespace {

bool leadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9f) || (b >= 0xe0 && b <= 0xfc);
}

bool trailByte(unsigned char b) { return b >= 0x40 && b <= 0xfc && b != 0x7f; }

// A stored name may be any bytes and any length: it shows as its first ten
// columns, cut between two characters, so that it keeps to the width of a
// typed one. A control byte would reach the font as it is; it shows as '?'.
std::string shownName(const std::string& name) {
  std::string shown;
  size_t i = 0;
  while (i < name.size()) {
    auto byte = static_cast<unsigned char>(name[i]);
    bool pair = leadByte(byte) && i + 1 < name.size() &&
                trailByte(static_cast<unsigned char>(name[i + 1]));
    size_t width = pair ? 2 : 1;
    if (shown.size() + width > rankingNameLimit) {
      break;
    }
    if (byte < 0x20) {
      shown += '?';
    } else {
      shown.append(name, i, width);
    }
    i += width;
  }
  return shown;
}

}  // namespace

std::string rankingRowText(int k, const RankingEntry& entry) {
  char buffer[96];
  std::string name = shownName(entry.name);
  if (entry.time == -1) {
    std::snprintf(buffer, sizeof buffer, "%2d:           -- min -- sec", k);
  } else if (entry.time < 0) {
    // No clear time is negative: the row keeps its place, with no time.
    std::snprintf(buffer, sizeof buffer, "%2d:%-10s -- min -- sec", k,
                  name.c_str());
  } else {
    // Whole minutes: an hour-long time must not look faster than the
    // quicker times above it.
    std::snprintf(buffer, sizeof buffer, "%2d:%-10s %2d min %2d sec ", k,
                  name.c_str(), entry.time / 60, entry.time % 60);
  }
  return SysFromShiftJis(buffer);
}

void drawRanking(const RankingTable& table) {
  const Colour white = GfxRgb(255, 255, 255);
  GfxText(280, 10, "-ランキング-", white);
  GfxSetFontSize(30);
  for (int k = 1; k <= rankingRows; ++k) {
    GfxText(50, 80 + 40 * (k - 1), rankingRowText(k, table.rows[k - 1]), white);
  }
  GfxSetFontSize(16);
}
