#include "platform/sound_mixer.h"

#include <algorithm>

namespace {

constexpr int chunkFrames = 1024;

// Up to `frames` frames of a streamed voice, decoding the next stretch
// when what was decoded ahead is used up; 0 at the stream's end.
int readAhead(Voice& voice, std::int16_t* out, int frames) {
  if (voice.aheadFrom == voice.aheadTo) {
    if (voice.ahead.size() < decodedAheadFrames * 2) {
      return static_cast<int>(decodeStereo(*voice.decoder, out, frames));
    }
    voice.aheadFrom = 0;
    voice.aheadTo = static_cast<int>(
        decodeStereo(*voice.decoder, voice.ahead.data(), decodedAheadFrames));
  }
  int got = std::min(frames, voice.aheadTo - voice.aheadFrom);
  std::copy_n(voice.ahead.data() + voice.aheadFrom * 2, got * 2, out);
  voice.aheadFrom += got;
  return got;
}

// Reads the next frames of a voice into chunk, looping back to the loop
// start at the end of a looped sound without losing a sample; returns
// how many frames it gave (fewer once a sound played once has ended).
int readVoice(Sound& sound, Voice& voice, std::int16_t* chunk, int frames) {
  int done = 0;
  while (done < frames) {
    if (voice.position >= sound.frames) {
      if (!voice.looped || sound.frames == 0) {
        voice.active = false;
        break;
      }
      voice.position = sound.loopStart < sound.frames ? sound.loopStart : 0;
      if (sound.streamed && !seekVoice(voice, voice.position)) {
        voice.active = false;
        break;
      }
    }
    int want = static_cast<int>(
        std::min<long long>(frames - done, sound.frames - voice.position));
    int got;
    if (sound.streamed) {
      got = readAhead(voice, chunk + done * 2, want);
      if (got == 0) {
        // The stream ended before its announced length.
        sound.frames = voice.position;
        continue;
      }
    } else {
      std::copy_n(sound.pcm.data() + voice.position * 2, want * 2,
                  chunk + done * 2);
      got = want;
    }
    voice.position += got;
    done += got;
  }
  // A sound played once is over with its last sample, not a mix later.
  if (voice.position >= sound.frames && !voice.looped) {
    voice.active = false;
  }
  return done;
}

}  // namespace

bool seekVoice(Voice& voice, long long frame) {
  voice.aheadFrom = 0;
  voice.aheadTo = 0;
  return seekOgg(*voice.decoder, frame);
}

// Many loud sounds at once (the cannon barrage over the music) bend
// smoothly toward full scale above the knee instead of clipping hard;
// everything below the knee passes unchanged.
std::int16_t softClip(std::int32_t sample) {
  constexpr std::int32_t knee = 28672;
  constexpr std::int32_t room = 32767 - knee;
  std::int32_t magnitude = sample < 0 ? -sample : sample;
  if (magnitude > knee) {
    std::int64_t over = magnitude - knee;
    magnitude = knee + static_cast<std::int32_t>(over * room / (over + room));
  }
  return static_cast<std::int16_t>(sample < 0 ? -magnitude : magnitude);
}

void mixSounds(std::vector<std::unique_ptr<Sound>>& sounds, std::int16_t* out,
               int frames) {
  std::int32_t sum[chunkFrames * 2];
  std::int16_t chunk[chunkFrames * 2];
  for (int start = 0; start < frames; start += chunkFrames) {
    int n = std::min(chunkFrames, frames - start);
    std::fill_n(sum, n * 2, 0);
    for (auto& sound : sounds) {
      for (Voice& voice : sound->voices) {
        if (!voice.active) {
          continue;
        }
        int got = readVoice(*sound, voice, chunk, n);
        const std::int64_t gain = sound->gain;
        for (int i = 0; i < got * 2; ++i) {
          sum[i] += static_cast<std::int32_t>((chunk[i] * gain) >> 16);
        }
      }
    }
    for (int i = 0; i < n * 2; ++i) {
      out[start * 2 + i] = softClip(sum[i]);
    }
  }
}
