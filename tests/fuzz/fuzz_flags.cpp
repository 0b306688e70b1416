// The flag declaration reader on any bytes.
#include "event_table.h"
#include "flag_store.h"
#include "fuzz_support.h"
#include "script_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  startFuzzing();
  // loadFlagDeclarations is given no path, so the bytes have to be in place at flagDeclarationPath
  // before it is called below.
  writeInput(flagDeclarationPath, data, size);
  EventTable events;
  FlagStore store;
  RunningScript script;
  readGuarded([&] { loadFlagDeclarations(events, store, script); });
  return 0;
}
