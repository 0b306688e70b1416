// The ranking reader on any bytes: whatever it reads, the table it holds is
// one that saving and reading again gives back unchanged, and the screen
// draws each row as one short line without a control byte.
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "ranking_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  startFuzzing();
  writeInput("Data\\fuzz.dat", data, size);
  RankingTable table;
  readGuarded([&] { table = loadRanking("Data\\fuzz.dat"); });
  for (int k = 0; k < rankingRows; ++k) {
    std::string row = rankingRowText(k + 1, table.rows[k]);
    for (char c : row) {
      if (static_cast<unsigned char>(c) < 0x20) {
        std::abort();
      }
    }
    if (row.size() > 64) {
      std::abort();
    }
  }
  std::string text = rankingFileText(table);
  writeInput("Data\\again.dat",
             reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  if (rankingFileText(loadRanking("Data\\again.dat")) != text) {
    std::abort();
  }
  return 0;
}
