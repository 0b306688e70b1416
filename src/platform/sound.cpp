// The game's sound calls and the mix of each present where no audio
// thread mixes (headless, the page).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ogg_memory.h"
#include "platform/platform.h"
#include "platform/platform_state.h"
#include "platform/sound_device.h"
#include "platform/sound_mixer.h"
#include "platform/whole_file.h"

namespace {

constexpr int framesPerPresent = soundRate / 60;
// The headless record of the mix keeps the last 15 seconds (the longest
// stretch a test reads at once is under 12), in a ring made at start, so
// that a long run's memory stays where it was at the title.
constexpr size_t mixedKeepSamples = 15LL * soundRate * 2;

// The sound mixed for the latest presents, oldest first when taken.
struct MixedRecord {
  std::vector<std::int16_t> ring;
  size_t next = 0;  // where the next sample goes
  size_t count = 0;

  void append(const std::int16_t* samples, size_t n) {
    if (ring.empty()) {
      ring.assign(mixedKeepSamples, 0);
    }
    for (size_t done = 0; done < n;) {
      size_t part = std::min(n - done, ring.size() - next);
      std::copy_n(samples + done, part, ring.begin() + next);
      next = (next + part) % ring.size();
      done += part;
    }
    count = std::min(count + n, ring.size());
  }
  std::vector<std::int16_t> take() {
    std::vector<std::int16_t> taken;
    taken.reserve(count);
    size_t first =
        (next + ring.size() - count) % std::max<size_t>(1, ring.size());
    size_t tail = std::min(count, ring.size() - first);
    taken.insert(taken.end(), ring.begin() + first,
                 ring.begin() + first + tail);
    taken.insert(taken.end(), ring.begin(), ring.begin() + (count - tail));
    count = 0;
    return taken;
  }
};

struct SoundSystem {
  std::vector<std::unique_ptr<Sound>> sounds;
  bool headless = false;
  bool deviceOpened = false;
  long long playCount = 0;
  MixedRecord mixed;
  std::function<void(int, int)> playListener;
};

SoundSystem& soundSystem() {
  static SoundSystem s;
  return s;
}

// Holds the audio thread off the voices while the game changes them.
struct MixerLock {
  MixerLock() { lockMixer(); }
  ~MixerLock() { unlockMixer(); }
  MixerLock(const MixerLock&) = delete;
  MixerLock& operator=(const MixerLock&) = delete;
};

Sound* findSound(int sound) {
  SoundSystem& s = soundSystem();
  if (sound < 0 || sound >= static_cast<int>(s.sounds.size())) {
    return nullptr;
  }
  return s.sounds[sound].get();
}

// Why a sound is not played; empty when it is fine.
std::string soundProblem(const OggDecoder* probe) {
  if (probe == nullptr) {
    return "not an OGG Vorbis sound";
  }
  std::string problem = soundHeaderProblem(*probe);
  return problem.empty() ? "" : "sound not played: " + problem;
}

std::unique_ptr<Sound> loadSound(const std::string& path) {
  auto sound = std::make_unique<Sound>();
  if (!readWholeFile(path, sound->compressed.bytes)) {
    return nullptr;
  }
  std::unique_ptr<OggDecoder> probe = openOgg(sound->compressed);
  std::string problem = soundProblem(probe.get());
  if (!problem.empty()) {
    std::fprintf(stderr, "%s: %s\n", FileNativePath(path).c_str(),
                 problem.c_str());
    return nullptr;
  }
  // Music stays compressed and is decoded while it plays. Effects are
  // decoded whole here, before the first frame: decoded at their first play
  // they put milliseconds into that frame, and a decoder kept open for each
  // voice of each effect would cost more memory than their samples. Other
  // rates are resampled once here too.
  if (playedStreamed(*probe)) {
    sound->streamed = true;
    sound->frames = probe->frames;
    probe.reset();
    readFromFileFromNowOn(sound->compressed, FileNativePath(path));
    return sound;
  }
  sound->pcm = decodeWhole(*probe);
  sound->frames = static_cast<long long>(sound->pcm.size() / 2);
  sound->compressed.bytes.clear();
  sound->compressed.bytes.shrink_to_fit();
  return sound;
}

// A streamed sound opens a decoder only for as many voices as sound at
// once: a voice that starts takes over the decoder of one that has stopped
// (music played again and again used to open all three, ~300 KB each).
void takeIdleDecoder(Sound& sound, Voice& voice) {
  MixerLock lock;
  for (Voice& other : sound.voices) {
    if (&other != &voice && !other.active && other.decoder != nullptr) {
      voice.decoder = std::move(other.decoder);
      return;
    }
  }
}

// Picks the next voice in turn and starts it at `position`. The voice is
// taken from the mixer first, so its decoder can be opened and sought
// without holding the audio thread.
void startVoice(Sound& sound, long long position, bool looped) {
  Voice& voice = sound.voices[sound.nextVoice];
  sound.nextVoice = (sound.nextVoice + 1) % voicesPerSound;
  {
    MixerLock lock;
    voice.active = false;
  }
  if (position >= sound.frames) {
    position = 0;
  }
  if (sound.streamed) {
    if (voice.decoder == nullptr) {
      takeIdleDecoder(sound, voice);
    }
    if (voice.decoder == nullptr) {
      voice.decoder = openOgg(sound.compressed);
    }
    if (voice.decoder == nullptr || !seekVoice(voice, position)) {
      return;
    }
    // Made once per voice, outside the audio thread.
    voice.ahead.resize(decodedAheadFrames * 2);
  }
  {
    MixerLock lock;
    voice.position = position;
    voice.looped = looped;
    voice.startOrder = ++soundSystem().playCount;
    voice.active = sound.frames > 0;
  }
}

}  // namespace

void mixAllSounds(std::int16_t* out, int frames) {
  mixSounds(soundSystem().sounds, out, frames);
}

// The device opens with the first sound loaded, after the first frame was
// shown: connecting to the sound server is no part of the wait for it.
void startSound(bool headless) {
  SoundSystem& s = soundSystem();
  s.headless = headless;
  s.deviceOpened = false;
}

void endSound() {
  SoundSystem& s = soundSystem();
  closeSoundDevice();
  s.deviceOpened = false;
  s.sounds.clear();
  s.mixed.count = 0;
  s.playCount = 0;
}

// Without an audio device the sounds still run their course in step with
// the frames, so that an effect ends and SndIsPlaying tells the truth.
void mixPresentedFrame() {
  SoundSystem& s = soundSystem();
  if (soundDeviceMixes()) {
    return;
  }
  std::int16_t frame[framesPerPresent * 2];
  mixSounds(s.sounds, frame, framesPerPresent);
  if (!s.headless) {
    playPresentedMix(frame, framesPerPresent);
    return;
  }
  s.mixed.append(frame, framesPerPresent * 2);
}

std::string SndFileProblem(const std::string& path) {
  OggBytes bytes;
  std::string refusal;
  if (!readWholeFile(path, bytes.bytes, &refusal)) {
    return refusal.empty() ? "cannot open file" : refusal;
  }
  return soundProblem(openOgg(bytes).get());
}

int SndLoad(const std::string& path) {
  if (pumpWhileLoading()) {
    return -1;
  }
  SoundSystem& s = soundSystem();
  if (!s.deviceOpened) {
    s.deviceOpened = true;
    openSoundDevice(s.headless);
  }
  std::unique_ptr<Sound> sound = loadSound(path);
  if (sound == nullptr) {
    return -1;
  }
  MixerLock lock;
  soundSystem().sounds.push_back(std::move(sound));
  return static_cast<int>(soundSystem().sounds.size()) - 1;
}

void SndPlay(int sound, int mode) {
  Sound* s = findSound(sound);
  if (s == nullptr) {
    return;
  }
  if (mode == 0 && s->hasStopPosition) {
    startVoice(*s, s->stopPosition, s->stopLooped);
  } else {
    startVoice(*s, 0, mode == 3);
  }
  if (soundSystem().playListener) {
    soundSystem().playListener(sound, mode);
  }
}

void SndStop(int sound) {
  Sound* s = findSound(sound);
  if (s == nullptr) {
    return;
  }
  // A stopped piece of music gives up its decoders (150 KB and more each,
  // one for every piece a run has played): played again, it opens one as
  // at its first play. Closed once the audio thread is let go.
  std::vector<std::unique_ptr<OggDecoder>> idle;
  MixerLock lock;
  // The position kept for a resume is that of the voice started last.
  const Voice* latest = nullptr;
  for (Voice& v : s->voices) {
    if (v.active && (latest == nullptr || v.startOrder > latest->startOrder)) {
      latest = &v;
    }
  }
  if (latest != nullptr) {
    s->hasStopPosition = true;
    s->stopPosition = latest->position;
    s->stopLooped = latest->looped;
  }
  for (Voice& v : s->voices) {
    v.active = false;
    if (v.decoder != nullptr) {
      idle.push_back(std::move(v.decoder));
    }
  }
}

int SndIsPlaying(int sound) {
  Sound* s = findSound(sound);
  if (s == nullptr) {
    return 0;
  }
  MixerLock lock;
  for (const Voice& v : s->voices) {
    if (v.active) {
      return 1;
    }
  }
  return 0;
}

// 255 leaves the sound as it is; below, the square of the fraction, which
// the ear hears as an even fade.
void SndSetVolume(int volume, int sound) {
  Sound* s = findSound(sound);
  if (s == nullptr) {
    return;
  }
  double fraction = std::clamp(volume, 0, 255) / 255.0;
  MixerLock lock;
  s->gain =
      static_cast<std::int32_t>(std::lround(fraction * fraction * 65536.0));
}

void SndSetLoopStart(int milliseconds, int sound) {
  Sound* s = findSound(sound);
  if (s == nullptr) {
    return;
  }
  // To the nearest sample, as the music was composed.
  long long frame = std::max(
      0LL, (static_cast<long long>(milliseconds) * soundRate + 500) / 1000);
  MixerLock lock;
  s->loopStart = frame < s->frames ? frame : 0;
}

std::vector<std::int16_t> SndTakeMixed() { return soundSystem().mixed.take(); }

void SndSetPlayListener(std::function<void(int sound, int mode)> listener) {
  soundSystem().playListener = std::move(listener);
}
