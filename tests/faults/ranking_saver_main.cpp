// Saves a ranking file again and again until it is killed, each save one
// generation further: ten rows named after the generation. A kill at any
// moment must leave the file as one whole generation, never older than the
// one found at the start.
//   nightescape-ranking-saver FILE [SAVES]    (SAVES: stop after so many)
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ranking_table.h"

namespace {

RankingTable generation(const std::string& file, int g) {
  RankingTable table;
  table.fileName = file;
  for (int k = 0; k < rankingRows; ++k) {
    table.rows[k] = {std::to_string(g), g * 10 + k};
  }
  return table;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: nightescape-ranking-saver FILE [SAVES]\n");
    return 1;
  }
  const std::string file = argv[1];
  long long saves = argc > 2 ? std::atoll(argv[2]) : -1;
  RankingTable found = loadRanking(file);
  int g = found.rows[0].time < 0 ? 0 : found.rows[0].time / 10;
  for (long long n = 0; saves < 0 || n < saves; ++n) {
    if (!saveRanking(generation(file, ++g))) {
      return 1;
    }
  }
  return 0;
}
