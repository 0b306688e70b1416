// The mixer's connection to the machine: an SDL audio device in window mode,
// nothing in headless mode (the presents mix instead).
#pragma once

void startSound(bool headless);
void endSound();
// Silences the device while the game is suspended.
void pauseSound(bool paused);
// Headless: mixes one frame's worth of samples into the taken buffer.
void mixPresentedFrame();
// Stops the audio thread's mixing for good and leaves everything in place:
// for a process about to end without destroying anything.
void holdSoundForExit();
