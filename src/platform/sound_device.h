// The mixer's connection to the machine: an SDL audio device whose thread
// mixes (the window), the page's audio fed with the mix of each present (the
// web), or nothing (headless: the presents mix into a record).
#pragma once

#include <cstdint>

void startSound(bool headless);
void endSound();
// Silences the device while the game is suspended.
void pauseSound(bool paused);
// Where no audio thread mixes: mixes one frame's worth of samples, for the
// page's audio or, headless, into the taken buffer.
void mixPresentedFrame();
// Stops the audio thread's mixing for good and leaves everything in place:
// for a process about to end without destroying anything.
void holdSoundForExit();

// What each backend provides.
void openSoundDevice(bool headless);
void closeSoundDevice();
// True while an audio thread of the device mixes on its own.
bool soundDeviceMixes();
// Keep the audio thread off the voices while the game changes them.
void lockMixer();
void unlockMixer();
// One present's mix, for a device that does not mix on its own.
void playPresentedMix(const std::int16_t* samples, int frames);

// Every sounding voice, mixed (the device's audio thread calls it).
void mixAllSounds(std::int16_t* out, int frames);
