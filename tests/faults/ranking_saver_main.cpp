// Saves a ranking file again and again until it is killed, each save one
// generation further, as the name entry saves: the table read at the start,
// one new time inserted, saved. Generation g is named g with the time
// topTime - g, so each new time is the best and the ten rows of a whole
// file are ten generations in a row. A kill at any moment must leave the
// file whole, never older than the one found at the start.
//   nightescape-ranking-saver FILE [SAVES]    (SAVES: stop after so many)
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ranking_table.h"

namespace {

constexpr int topTime = 2000000000;

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: nightescape-ranking-saver FILE [SAVES]\n");
    return 1;
  }
  long long saves = argc > 2 ? std::atoll(argv[2]) : -1;
  RankingTable table = loadRanking(argv[1]);
  int g = table.rows[0].time < 0 ? 0 : topTime - table.rows[0].time;
  for (long long n = 0; saves < 0 || n < saves; ++n) {
    ++g;
    insertRanking(table, {std::to_string(g), topTime - g});
    if (!saveRanking(table)) {
      return 1;
    }
  }
  return 0;
}
