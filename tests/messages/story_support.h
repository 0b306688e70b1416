// What the event and message tests share: a real sound in every slot they
// count, recorders for plays and draws, a tiny picture, and the Z key.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "key_states.h"
#include "message_table.h"
#include "platform.h"
#include "run_state.h"
#include "sound_table.h"
#include "tiny_png.h"

// Every slot the scripts, the text window and the cannon play gets its own
// handle of a 10 ms click.
inline void loadClickSounds(SoundTable& sounds) {
  for (int* slot : {&sounds[GameSound::Ok], &sounds[GameSound::Select],
                    &sounds[GameSound::Taihou], &sounds[GameSound::Pressure],
                    &sounds[GameSound::Door], &sounds[GameSound::Stairs],
                    &sounds[GameSound::Item], &sounds[GameSound::Metarugia],
                    &sounds[GameSound::Op], &sounds[GameSound::Rooftop],
                    &sounds.playMusic}) {
    *slot = SndLoad(STORY_CLICK_OGG);
  }
}

// What every story test starts from: a fresh headless platform, fresh keys
// and the click sounds.
inline void startStoryTest(SoundTable& sounds) {
  ensureHeadlessPlatform();
  resetKeys();
  loadClickSounds(sounds);
}

struct PlayCounter {
  std::map<int, int> plays;
  std::map<int, int> loopedPlays;
  PlayCounter() {
    SndSetPlayListener([this](int sound, int mode) {
      ++plays[sound];
      if (mode == 3) {
        ++loopedPlays[sound];
      }
    });
  }
  ~PlayCounter() { SndSetPlayListener(nullptr); }
  int count(int sound) const {
    auto it = plays.find(sound);
    return it == plays.end() ? 0 : it->second;
  }
  int looped(int sound) const {
    auto it = loopedPlays.find(sound);
    return it == loopedPlays.end() ? 0 : it->second;
  }
  int total() const {
    int n = 0;
    for (const auto& [sound, count] : plays) {
      n += count;
    }
    return n;
  }
};

struct DrawRecorder {
  std::vector<DrawCall> calls;
  DrawRecorder() {
    GfxSetDrawListener([this](const DrawCall& c) { calls.push_back(c); });
  }
  ~DrawRecorder() { GfxSetDrawListener(nullptr); }
  std::vector<DrawCall> of(int image) const {
    std::vector<DrawCall> found;
    for (const DrawCall& c : calls) {
      if (c.image == image) {
        found.push_back(c);
      }
    }
    return found;
  }
};

// One pass of the key update with Z down or up, as the frame loop does it.
inline void frameKeys(bool zDown) {
  KeySetDown(Key::Z, zDown);
  updateKeys();
}
