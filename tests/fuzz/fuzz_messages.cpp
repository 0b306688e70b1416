// The message file reader on any bytes, every line it keeps looked up.
#include "fuzz_support.h"
#include "message_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  startFuzzing();
  writeInput("GameData\\TextData\\fuzz.txt", data, size);
  MessageTable table;
  readGuarded([&] {
    readMessageFile(table, 1, "GameData\\TextData\\fuzz.txt");
    for (int i = 0; i < messageLines; ++i) {
      (void)messageLine(table, 1, i);
    }
  });
  return 0;
}
