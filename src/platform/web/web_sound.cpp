// The page's sound: the mix of each present is queued for the page's Web
// Audio output, which browsers start only after the player's first key.
#include <emscripten.h>

#include <cstdint>

#include "platform/platform.h"
#include "platform/sound_device.h"

namespace {

EM_JS(void, pageQueueSound, (const std::int16_t* samples, int frames),
      { Module.nightescape.queueSound(samples, frames); });

EM_JS(void, pagePauseSound, (int paused),
      { Module.nightescape.pauseSound(paused != 0); });

bool& pageSound() {
  static bool on = false;
  return on;
}

}  // namespace

void openSoundDevice(bool headless) { pageSound() = !headless; }

void closeSoundDevice() { pageSound() = false; }

// One thread: the mix runs at the present, between the game's calls.
bool soundDeviceMixes() { return false; }

void lockMixer() {}

void unlockMixer() {}

void playPresentedMix(const std::int16_t* samples, int frames) {
  if (pageSound()) {
    pageQueueSound(samples, frames);
  }
}

void holdSoundForExit() { pauseSound(true); }

void pauseSound(bool paused) {
  if (pageSound()) {
    pagePauseSound(paused ? 1 : 0);
  }
}
