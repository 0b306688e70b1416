// The collision table reader on any bytes.
#include <memory>

#include "fuzz_support.h"
#include "stage_map.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  startFuzzing();
  // Built once and kept for the whole process; nothing here resets it between inputs, so later
  // reads reuse it.
  static auto map = std::make_unique<StageMap>();
  writeInput("GameData\\MapData\\AtariData.csv", data, size);
  readGuarded([&] { readAtariData(*map); });
  return 0;
}
