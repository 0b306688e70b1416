// The map reader on any bytes.
#include <memory>

#include "fuzz_support.h"
#include "stage_map.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  startFuzzing();
  static auto map = std::make_unique<StageMap>();
  writeInput("GameData\\MapData\\fuzz.csv", data, size);
  // The static map outlives each call, so its layers are cleared first; otherwise an earlier
  // input's tiles could show through.
  clearLayers(*map);
  readGuarded([&] { readMapFile(*map, "GameData\\MapData\\fuzz.csv"); });
  return 0;
}
