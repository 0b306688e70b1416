// The mixer checked on the samples the headless presents produce: 735
// stereo frames per present.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "headless_fixture.h"

namespace {

constexpr int framesPerPresent = 735;

std::string fixture(const std::string& name) {
  return std::string(PLATFORM_FIXTURES) + "/" + name;
}

// Presents n frames and returns the sound mixed for them.
std::vector<std::int16_t> present(int n) {
  for (int i = 0; i < n; ++i) {
    GfxPresent();
  }
  return SndTakeMixed();
}

// Mean square of the left channel over presents [from, to) of samples.
double power(const std::vector<std::int16_t>& samples, int from, int to) {
  double sum = 0;
  long count = 0;
  for (long f = static_cast<long>(from) * framesPerPresent;
       f < static_cast<long>(to) * framesPerPresent; ++f) {
    double v = samples.at(f * 2);
    sum += v * v;
    ++count;
  }
  return sum / count;
}

void append(std::vector<std::int16_t>& to,
            const std::vector<std::int16_t>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

class Mixer : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureHeadlessPlatform();
    SndTakeMixed();
  }
  int load(const std::string& name) {
    int handle = SndLoad(fixture(name));
    EXPECT_NE(handle, -1) << name;
    loaded.push_back(handle);
    return handle;
  }
  void TearDown() override {
    for (int handle : loaded) {
      SndStop(handle);
    }
    SndSetPlayListener(nullptr);
    SndTakeMixed();
  }
  std::vector<int> loaded;
};

// Noise half a second long (30 presents): overlapping plays add their power,
// so the power tells how many voices sound.
TEST_F(Mixer, ThreeVoicesInTurnAndTheFourthPlayRestartsTheOldest) {
  int noise = load("noise.ogg");
  SndPlay(noise, 1);
  double one = power(present(30), 5, 25);
  ASSERT_GT(one, 1000.0);
  EXPECT_EQ(SndIsPlaying(noise), 0);

  std::vector<std::pair<int, int>> plays;
  SndSetPlayListener([&](int s, int m) { plays.emplace_back(s, m); });
  std::vector<std::int16_t> mixed;
  for (int i = 0; i < 4; ++i) {
    SndPlay(noise, 1);
    append(mixed, present(8));
  }
  append(mixed, present(30));
  EXPECT_EQ(plays.size(), 4u);
  EXPECT_EQ(plays[0], std::make_pair(noise, 1));
  // Plays at 0, 8, 16; the fourth at 24 takes over the voice of 0.
  EXPECT_NEAR(power(mixed, 18, 23) / one, 3.0, 0.5);
  EXPECT_NEAR(power(mixed, 25, 29) / one, 3.0, 0.5) << "not four voices";
  EXPECT_NEAR(power(mixed, 31, 37) / one, 3.0, 0.5) << "wrong voice taken";
  EXPECT_NEAR(power(mixed, 39, 45) / one, 2.0, 0.4);
  EXPECT_NEAR(power(mixed, 47, 53) / one, 1.0, 0.3);
  EXPECT_EQ(power(mixed, 55, 60), 0.0);
}

TEST_F(Mixer, StoppingOneSoundLeavesTheOthers) {
  int noise = load("noise.ogg");
  int gated = load("gated.ogg");
  SndPlay(noise, 3);
  SndPlay(gated, 3);
  present(2);
  EXPECT_EQ(SndIsPlaying(noise), 1);
  SndStop(noise);
  EXPECT_EQ(SndIsPlaying(noise), 0);
  EXPECT_EQ(SndIsPlaying(gated), 1);
  std::vector<std::int16_t> after = present(60);
  EXPECT_EQ(power(after, 0, 25), 0.0) << "noise still sounds";
  EXPECT_GT(power(after, 32, 58), 1e6) << "the tone stopped too";
  SndStop(gated);
  EXPECT_EQ(power(present(2), 0, 2), 0.0);
  SndStop(gated);  // stopping what is silent does nothing
  SndPlay(-1, 1);
  SndStop(-1);
  EXPECT_EQ(SndIsPlaying(-1), 0);
  EXPECT_EQ(SndLoad("GameData\\Sound\\none.ogg"), -1);
}

// gated: silence for 0.5 s, then a tone for 0.5 s (60 presents in all).
TEST_F(Mixer, LoopsFromTheLoopStartSampleExactly) {
  int fromStart = load("gated.ogg");
  int fromMiddle = load("gated.ogg");
  SndSetLoopStart(500, fromMiddle);
  SndPlay(fromStart, 3);
  std::vector<std::int16_t> a = present(100);
  SndStop(fromStart);
  SndPlay(fromMiddle, 3);
  std::vector<std::int16_t> b = present(100);
  EXPECT_LT(power(a, 62, 88), 1000.0) << "no loop start: silence again";
  for (int p = 61; p < 100; ++p) {
    EXPECT_GT(power(b, p, p + 1), 1e6) << "present " << p;
  }
  const long length = 44100, loopStart = 22050;
  for (long f = 0; f < 100 * framesPerPresent - length; ++f) {
    ASSERT_EQ(a[(length + f) * 2], a[f * 2]) << "frame " << f;
    ASSERT_EQ(b[(length + f) * 2], b[(loopStart + f) * 2]) << "frame " << f;
  }
}

// long_gated is music: 10.5 s of silence, then 0.5 s of tone, the right
// channel at half the left.
TEST_F(Mixer, StreamedMusicLoopsSampleExactly) {
  int music = load("long_gated.ogg");
  SndSetLoopStart(10500, music);
  SndPlay(music, 3);
  std::vector<std::int16_t> m = present(700);
  const long length = 11 * 44100, loopStart = 10 * 44100 + 22050;
  EXPECT_EQ(power(m, 0, 600), 0.0);
  long compared = 0;
  for (long f = 0; (length + f) * 2 < static_cast<long>(m.size()); ++f) {
    ASSERT_EQ(m[(length + f) * 2], m[(loopStart + f) * 2]) << "frame " << f;
    ASSERT_EQ(m[(length + f) * 2 + 1], m[(loopStart + f) * 2 + 1]);
    ++compared;
  }
  EXPECT_GT(compared, 20000);
  double left = power(m, 640, 650);
  double right = 0;
  for (long f = 640 * framesPerPresent; f < 650 * framesPerPresent; ++f) {
    right += double(m[f * 2 + 1]) * m[f * 2 + 1];
  }
  right /= 10 * framesPerPresent;
  EXPECT_NEAR(right / left, 0.25, 0.03);
}

// Music is streamed, so its length costs no memory and is no bound:
// long_music (10:05, a tone at 10:02) once was refused as longer than ten
// minutes. Played, it sounds its tone past the tenth minute and ends.
TEST_F(Mixer, MusicLongerThanTenMinutesPlaysToItsEnd) {
  EXPECT_EQ(SndFileProblem(fixture("long_music.ogg")), "");
  int music = load("long_music.ogg");
  ASSERT_NE(music, -1);
  SndPlay(music, 1);
  const int toneAt = 602 * 60;  // presents
  present(toneAt - 30);
  std::vector<std::int16_t> m = present(90);
  EXPECT_EQ(power(m, 0, 25), 0.0);
  EXPECT_GT(power(m, 35, 55), 1e6);
  EXPECT_EQ(power(m, 65, 90), 0.0);
  EXPECT_EQ(SndIsPlaying(music), 1);
  present(3 * 60);
  EXPECT_EQ(SndIsPlaying(music), 0);
}

// Music resumed starts on another voice, which takes over the decoder of
// the stopped one and seeks it: the tone after the resume is the tone of
// an unbroken play.
TEST_F(Mixer, StreamedMusicResumedPlaysOnAsIfUnbroken) {
  int reference = load("long_gated.ogg");
  SndPlay(reference, 1);
  std::vector<std::int16_t> unbroken = present(650);
  SndStop(reference);
  int music = load("long_gated.ogg");
  SndPlay(music, 1);
  present(635);
  SndStop(music);
  present(2);
  SndPlay(music, 0);
  std::vector<std::int16_t> resumed = present(15);
  const long from = 635 * framesPerPresent;
  EXPECT_GT(power(resumed, 0, 15), 1000.0);
  for (long i = 0; i < 15 * framesPerPresent * 2; ++i) {
    ASSERT_EQ(resumed[i], unbroken[from * 2 + i]) << "sample " << i;
  }
}

// Music is read from its file while it plays: the file loaded is the one
// heard, even once it is gone from its folder.
TEST_F(Mixer, StreamedMusicPlaysOnFromItsFileOnceDeleted) {
  int reference = load("long_gated.ogg");
  SndPlay(reference, 1);
  std::vector<std::int16_t> whole = present(660);
  SndStop(reference);
  char path[] = "/tmp/music_XXXXXX";
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  std::FILE* in = std::fopen(fixture("long_gated.ogg").c_str(), "rb");
  ASSERT_NE(in, nullptr);
  char chunk[4096];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0) {
    ASSERT_EQ(write(fd, chunk, got), static_cast<ssize_t>(got));
  }
  std::fclose(in);
  close(fd);
  int music = SndLoad(path);
  std::remove(path);
  ASSERT_NE(music, -1);
  loaded.push_back(music);
  SndPlay(music, 1);
  EXPECT_TRUE(present(660) == whole);
}

// A long run untaken keeps only the latest 15 seconds, oldest first.
TEST_F(Mixer, TheRecordKeepsTheLatestFifteenSeconds) {
  int noise = load("noise.ogg");
  for (int i = 0; i < 970; ++i) {
    GfxPresent();
  }
  SndPlay(noise, 1);
  std::vector<std::int16_t> m = present(30);
  ASSERT_EQ(m.size(), 900u * framesPerPresent * 2);
  EXPECT_EQ(power(m, 0, 870), 0.0);
  EXPECT_GT(power(m, 872, 898), 1000.0);
  EXPECT_EQ(present(2).size(), 2u * framesPerPresent * 2);
}

TEST_F(Mixer, ResumesWhereStoppedAndKeepsLooping) {
  int reference = load("gated.ogg");
  SndPlay(reference, 1);
  std::vector<std::int16_t> once = present(62);
  EXPECT_EQ(SndIsPlaying(reference), 0);

  int gated = load("gated.ogg");
  SndPlay(gated, 3);
  std::vector<std::int16_t> before = present(40);
  SndStop(gated);
  EXPECT_EQ(power(present(3), 0, 3), 0.0);
  SndPlay(gated, 0);
  std::vector<std::int16_t> resumed = present(40);
  const long stopped = 40 * framesPerPresent, length = 44100;
  for (long i = 0; i < stopped * 2; ++i) {
    ASSERT_EQ(before[i], once[i]) << "sample " << i;
  }
  for (long f = 0; f < length - stopped; ++f) {
    ASSERT_EQ(resumed[f * 2], once[(stopped + f) * 2]) << "frame " << f;
  }
  // Looped before the stop, so looped after the resume: on from the start.
  for (long f = length - stopped; f < 40 * framesPerPresent; ++f) {
    ASSERT_EQ(resumed[f * 2], once[(f - (length - stopped)) * 2])
        << "frame " << f;
  }
  EXPECT_EQ(SndIsPlaying(gated), 1);
}

TEST_F(Mixer, VolumeScalesAndFullVolumeLeavesTheSound) {
  std::vector<double> powers;
  std::vector<std::int16_t> full;
  for (int volume : {255, 200, 128, 64, 0}) {
    int noise = load("noise.ogg");
    SndSetVolume(volume, noise);
    SndPlay(noise, 1);
    std::vector<std::int16_t> m = present(30);
    powers.push_back(power(m, 2, 28));
    if (volume == 255) {
      full = m;
    }
  }
  int untouched = load("noise.ogg");
  SndPlay(untouched, 1);
  EXPECT_EQ(present(30), full);
  for (size_t i = 1; i < powers.size(); ++i) {
    EXPECT_LT(powers[i], powers[i - 1]) << "step " << i;
  }
  EXPECT_GT(powers[3], 0.0);
  EXPECT_EQ(powers[4], 0.0);
}

TEST_F(Mixer, OtherRatesAreResampled) {
  // Half a second at 22050 Hz still lasts half a second.
  int tone = load("tone22050.ogg");
  SndPlay(tone, 1);
  std::vector<std::int16_t> m = present(28);
  EXPECT_GT(power(m, 2, 26), 1e6);
  EXPECT_EQ(SndIsPlaying(tone), 1);
  present(4);
  EXPECT_EQ(SndIsPlaying(tone), 0);
}

// A header out of range would have the resampler ask for hundreds of GB (a
// rate of 1 Hz); an empty file has nothing to read. Each is refused as a
// missing sound with one line, and the checker hears the same reason.
TEST(SoundHeaders, OutOfRangeOrEmptyIsAMissingSound) {
  ensureHeadlessPlatform();
  struct Case {
    const char* file;
    const char* reason;
  } cases[] = {
      {"rate_1hz.ogg", "sample rate 1 Hz is outside 8000-192000"},
      {"rate_400000hz.ogg", "sample rate 400000 Hz is outside 8000-192000"},
      {"empty.ogg", "not an OGG Vorbis sound"},
      // Decoded whole: at another rate than the mix's it is resampled.
      {"long_22050.ogg",
       "length of 13340250 samples at 22050 Hz is beyond 10 minutes, the "
       "bound of a sound decoded whole (only one at 44100 Hz is streamed)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    testing::internal::CaptureStderr();
    EXPECT_EQ(SndLoad(fixture(c.file)), -1);
    std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find(c.reason), std::string::npos) << printed;
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
    EXPECT_NE(SndFileProblem(fixture(c.file)).find(c.reason),
              std::string::npos);
  }
  EXPECT_EQ(SndFileProblem(fixture("tone22050.ogg")), "");
}

}  // namespace
