#include <cstdio>

#include "platform.h"
#include "ranking_table.h"

std::string rankingRowText(int k, const RankingEntry& entry) {
  char buffer[96];
  if (entry.time == -1) {
    std::snprintf(buffer, sizeof buffer, "%2d:           -- min -- sec", k);
  } else {
    // Whole minutes: an hour-long time must not look faster than the
    // quicker times above it.
    std::snprintf(buffer, sizeof buffer, "%2d:%-10s %2d min %2d sec ", k,
                  entry.name.c_str(), entry.time / 60, entry.time % 60);
  }
  return buffer;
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
