// Our own mixer: every sound has three voices used in turn, a volume and a
// loop start, and any number of sounds sound at once. The mixing runs on
// the audio thread (window) or at each present (headless); the game's
// calls change voices only between two mixes.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ogg_memory.h"

constexpr int voicesPerSound = 3;

// A streamed voice decodes this many frames at a time, ahead of what it
// plays. Decoded a callback's worth at a time, music cost three times what
// its decoding costs in one go: between two callbacks the rest of the
// machine pushes the decoder's tables out of the caches.
constexpr int decodedAheadFrames = 8192;

struct Voice {
  bool active = false;
  bool looped = false;
  long long position = 0;  // frames from the start of the sound
  long long startOrder = 0;
  std::unique_ptr<OggDecoder> decoder;  // streamed sounds only
  // Streamed: frames decoded and not yet played, [aheadFrom, aheadTo) of
  // ahead (decodedAheadFrames frames, made when the voice first starts).
  std::vector<std::int16_t> ahead;
  int aheadFrom = 0;
  int aheadTo = 0;
};

// The decoder moved to `frame` from the start; what was decoded ahead of
// the voice is dropped.
bool seekVoice(Voice& voice, long long frame);

struct Sound {
  bool streamed = false;
  std::vector<std::int16_t> pcm;  // interleaved stereo, decoded sounds
  OggBytes compressed;            // streamed sounds
  long long frames = 0;
  std::int32_t gain = 65536;  // 16.16
  long long loopStart = 0;    // frames
  Voice voices[voicesPerSound];
  int nextVoice = 0;
  bool hasStopPosition = false;
  long long stopPosition = 0;
  bool stopLooped = false;
};

// Adds `frames` frames of all sounding voices to out (interleaved stereo),
// which it overwrites.
void mixSounds(std::vector<std::unique_ptr<Sound>>& sounds, std::int16_t* out,
               int frames);
