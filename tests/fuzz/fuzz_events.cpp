// The event file reader on any bytes.
#include "event_table.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  startFuzzing();
  writeInput("GameData\\EventData\\fuzz_event.csv", data, size);
  // A new table for each input, so events loaded from one input are not still in it for the next.
  EventTable table;
  readGuarded(
      [&] { loadEventFile("GameData\\EventData\\fuzz_event.csv", table); });
  return 0;
}
