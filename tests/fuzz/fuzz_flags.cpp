// The flag declaration reader on any bytes.
#include "event_table.h"
#include "flag_store.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  startFuzzing();
  writeInput(flagDeclarationPath, data, size);
  EventTable events;
  FlagStore store;
  readGuarded([&] { loadFlagDeclarations(events, store); });
  return 0;
}
