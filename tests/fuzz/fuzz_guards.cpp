// The guard file reader on any bytes, over an empty map of the largest size.
#include <memory>

#include "fuzz_support.h"
#include "guard_record.h"
#include "stage_map.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  startFuzzing();
  static auto map = [] {
    auto m = std::make_unique<StageMap>();
    clearLayers(*m);
    m->widthTiles = mapLimit;
    m->heightTiles = mapLimit;
    return m;
  }();
  static auto roster = std::make_unique<GuardRoster>();
  for (GuardRecord& g : roster->guards) {
    resetGuard(g, false);
  }
  writeInput("GameData\\EnemyData\\fuzz_enemy.txt", data, size);
  readGuarded([&] {
    loadGuardFile("GameData\\EnemyData\\fuzz_enemy.txt", *roster, *map);
  });
  return 0;
}
