// The window's sound: an SDL audio device whose own thread mixes.
#include <SDL.h>

#include <cstdio>

#include "platform/platform.h"
#include "platform/sound_device.h"

namespace {

SDL_AudioDeviceID& device() {
  static SDL_AudioDeviceID id = 0;
  return id;
}

void audioCallback(void*, Uint8* stream, int bytes) {
  mixAllSounds(reinterpret_cast<std::int16_t*>(stream), bytes / 4);
}

}  // namespace

void openSoundDevice(bool headless) {
  if (headless) {
    return;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "no sound: %s\n", SDL_GetError());
    return;
  }
  SDL_AudioSpec want{};
  want.freq = soundRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = audioCallback;
  SDL_AudioSpec have{};
  device() = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device() == 0) {
    std::fprintf(stderr, "no sound: %s\n", SDL_GetError());
    return;
  }
  SDL_PauseAudioDevice(device(), 0);
}

void closeSoundDevice() {
  if (device() != 0) {
    SDL_CloseAudioDevice(device());
    device() = 0;
  }
}

bool soundDeviceMixes() { return device() != 0; }

void lockMixer() {
  if (device() != 0) {
    SDL_LockAudioDevice(device());
  }
}

void unlockMixer() {
  if (device() != 0) {
    SDL_UnlockAudioDevice(device());
  }
}

// Without a device the window's sounds still run their course in step with
// the frames, so that an effect ends and SndIsPlaying tells the truth.
void playPresentedMix(const std::int16_t*, int) {}

void holdSoundForExit() {
  if (device() != 0) {
    SDL_PauseAudioDevice(device(), 1);
    SDL_LockAudioDevice(device());
  }
}

void pauseSound(bool paused) {
  if (device() != 0) {
    SDL_PauseAudioDevice(device(), paused ? 1 : 0);
  }
}
