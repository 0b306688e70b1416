// Picture loading on any bytes: as a picture (decoded at its first draw)
// and as a strip of cells.
#include "fuzz_support.h"
#include "platform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  startFuzzing();
  restartPlatform();
  writeInput("GameData\\Picture\\fuzz.png", data, size);
  int picture = GfxLoadImage("GameData\\Picture\\fuzz.png");
  GfxDraw(0, 0, picture, true);
  GfxDrawStretched(10, 10, 5, 40, picture, false);
  int cells[4];
  GfxLoadStrip("GameData\\Picture\\fuzz.png", 4, 2, 2, 16, 16, cells);
  GfxDraw(0, 0, cells[3], true);
  return 0;
}
