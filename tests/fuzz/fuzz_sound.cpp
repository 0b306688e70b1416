// Sound loading on any bytes, played and mixed for a few frames both once
// and looped from a loop start.
#include "fuzz_support.h"
#include "platform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  startFuzzing();
  restartPlatform();
  writeInput("GameData\\Sound\\fuzz.ogg", data, size);
  int sound = SndLoad("GameData\\Sound\\fuzz.ogg");
  SndSetLoopStart(20, sound);
  SndPlay(sound, 1);
  SndPlay(sound, 3);
  for (int frame = 0; frame < 4; ++frame) {
    GfxPresent();
  }
  SndStop(sound);
  SndPlay(sound, 0);
  GfxPresent();
  SndTakeMixed();
  return 0;
}
