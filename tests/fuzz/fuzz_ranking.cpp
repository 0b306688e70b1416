// The ranking reader on any bytes: whatever it reads, the table it holds is
// one that saving and reading again gives back unchanged.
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
  std::string text = rankingFileText(table);
  writeInput("Data\\again.dat",
             reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  if (rankingFileText(loadRanking("Data\\again.dat")) != text) {
    std::abort();
  }
  return 0;
}
