/*
 * Checks the loaded sound table: handle order, volumes, loop points, which music is stopped or
 * found, and what each event sound number plays. Several tests lean on the load order, in which
 * the effects come before the music, so a handle from Op upward is music. Volumes and loop starts
 * are measured in the mixed samples, while the other tests ask SndIsPlaying or a PlayRecorder.
 */
#include "sound_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform.h"
#include "run_state.h"
#include "sound_fixture.h"

namespace {

class SoundTableTest : public GameSoundsTest {
 protected:
  // The base class stops the music only; the loop also ends effects that a test left running, so
  // that they do not sound in the next test's samples.
  void TearDown() override {
    GameSoundsTest::TearDown();
    for (int h : allHandles()) {
      SndStop(h);
    }
  }
  // In the order the game must load them.
  std::vector<int> allHandles() const {
    using S = GameSound;
    std::vector<int> handles;
    for (S s :
         {S::Detected, S::Step,       S::Ok,       S::Select,    S::Cancel,
          S::Item,     S::PauseStart, S::PauseEnd, S::Door,      S::Roofstep,
          S::Stairs,   S::Taihou,     S::Tsumugi,  S::Metarugia, S::Op,
          S::GameOver, S::Pressure,   S::Play,     S::Greeting,  S::Result,
          S::Rooftop,  S::Death,      S::Celeste,  S::Jazz}) {
      handles.push_back(sounds[s]);
    }
    return handles;
  }
  // Declared before files, which writes into this folder as soon as it is built.
  ScratchDir dir;
  SoundFiles files;
};

TEST_F(SoundTableTest, LoadsEveryFileInItsOrder) {
  // Effects in table order, then the music slots op, game over, pressure,
  // play, greeting, result, rooftop, death, then celeste and jazz.
  std::vector<int> handles = allHandles();
  // Handles must rise by one without a gap. Op is entry 14, for example, so its handle is the
  // first one plus 14.
  for (size_t i = 1; i < handles.size(); ++i) {
    EXPECT_EQ(handles[i], handles[0] + static_cast<int>(i)) << "entry " << i;
  }
  EXPECT_NE(handles[0], -1);
  EXPECT_EQ(sounds.musicNames,
            (std::vector<std::string>{"play", "celeste", "jazz"}));
  EXPECT_EQ(sounds.musicHandles[0], sounds.playMusic);
  EXPECT_EQ(sounds[GameSound::Play], sounds.playMusic);
  EXPECT_EQ(sounds.chosenMusicIndex, 0);
  EXPECT_EQ(sounds.musicCursor, 0);
}

TEST_F(SoundTableTest, MissingFilesGiveSilentHandles) {
  ScratchDir empty;
  // Clears what SetUp loaded, so that the handles below come from the load in the empty folder.
  sounds = SoundTable{};
  loadSounds(sounds);
  EXPECT_EQ(sounds[GameSound::Op], -1);
  EXPECT_EQ(sounds[GameSound::Ok], -1);
  // The three choosable tracks keep their slots even without files; the assert guards the index on
  // the next line.
  ASSERT_EQ(sounds.musicHandles.size(), 3u);
  EXPECT_EQ(sounds.musicHandles[2], -1);
  startMusic(sounds, sounds[GameSound::Op]);  // nothing, and no crash
  playEventSound(sounds, 7);
  findPlayingMusic(sounds);
  EXPECT_EQ(sounds.lastPlayingMusic, -1);
}

// All effects are written from the same chirp, so their peaks over the same first six frames
// differ by volume alone, and "ok" can serve as the full level.
TEST_F(SoundTableTest, EffectVolumes) {
  playOnce(sounds[GameSound::Ok]);
  double full = peakLevel(presentFrames(6));
  SndStop(sounds[GameSound::Ok]);
  // Stops here if nothing was heard: with a full level of 0, silence would match every expected
  // value below.
  ASSERT_GT(full, 0.3);
  struct Case {
    const char* name;
    int handle;
    int volume;
  };
  const Case cases[] = {{"detected", sounds[GameSound::Detected], 220},
                        {"step", sounds[GameSound::Step], 220},
                        {"roofstep", sounds[GameSound::Roofstep], 220},
                        {"taihou", sounds[GameSound::Taihou], 255},
                        {"select", sounds[GameSound::Select], 255}};
  for (const Case& c : cases) {
    playOnce(c.handle);
    double level = peakLevel(presentFrames(6));
    // Each effect is ended before the next one starts, or both would be mixed into one peak.
    SndStop(c.handle);
    // Loudness goes with the square of the volume: 220 gives (220 / 255)², so about 0.74 of the
    // full peak.
    double expected = full * std::pow(c.volume / 255.0, 2);
    EXPECT_NEAR(level, expected, 0.01) << c.name;
  }
}

// Every music wraps after 57 s; the burst heard right after the wrap tells
// where it went on from, and its level the volume of the track.
TEST_F(SoundTableTest, MusicLoopsFromItsLoopStartAtItsVolume) {
  struct Case {
    const char* name;
    int handle;
    int volume;
    int loopStartMs;
  };
  const Case cases[] = {
      {"op", sounds[GameSound::Op], 200, 21184},
      {"greeting", sounds[GameSound::Greeting], 200, 56162},
      {"play", sounds.playMusic, 200, 26689},
      {"rooftop", sounds[GameSound::Rooftop], 200, 24392},
      {"pressure", sounds[GameSound::Pressure], 200, 19872},
      {"death", sounds[GameSound::Death], 200, 16555},
      {"game over", sounds[GameSound::GameOver], 200, 0},
      {"result", sounds[GameSound::Result], 200, 18519},
      {"celeste", sounds.musicHandles[1], 240, 16175},
      {"jazz", sounds.musicHandles[2], 220, 20712},
  };
  // 57000 ms at 60 frames a second is 3420 frames, one whole pass of the track, so the next frame
  // mixed comes right after the wrap.
  const int wrapFrames = loopMarksLengthMs * 60 / 1000;
  for (const Case& c : cases) {
    SndPlay(c.handle, 3);
    presentFrames(wrapFrames);
    std::vector<short> after = presentFrames(6);
    double gain = std::pow(c.volume / 255.0, 2);
    // Skips the first two frames after the wrap (1470 sample frames) and measures the next four.
    // Dividing by the gain gives back the level in the file: op at volume 200 has a gain of about
    // 0.615, so the burst of mark 6, 0.32 in the file, is heard at about 0.197.
    double heard = toneLevel(after, 1470, 4410) / gain;
    int mark = 0;
    // Picks the mark whose level is nearest; the levels lie 0.04 apart.
    for (int m = 1; m < 10; ++m) {
      if (std::abs(markLevel(m) - heard) < std::abs(markLevel(mark) - heard)) {
        mark = m;
      }
    }
    EXPECT_EQ(loopMarksMs[mark], c.loopStartMs) << c.name;
    // The nearest mark alone would let a somewhat wrong volume pass, so the level must also lie
    // within 0.012 of it.
    EXPECT_NEAR(heard, markLevel(mark), 0.012) << c.name;
    SndStop(c.handle);
  }
}

TEST_F(SoundTableTest, StopAllMusicLeavesEffects) {
  for (int h : allHandles()) {
    // Handles from Op upward are music and start in mode 3, the ones below are effects in mode 1;
    // the check after the stop splits them the same way.
    SndPlay(h, h >= sounds[GameSound::Op] ? 3 : 1);
  }
  stopAllMusic(sounds);
  for (int h : allHandles()) {
    EXPECT_EQ(SndIsPlaying(h), h >= sounds[GameSound::Op] ? 0 : 1)
        << soundIdentifier(sounds, h);
  }
}

TEST_F(SoundTableTest, FindPlayingMusicKeepsTheLastInItsOrder) {
  struct Case {
    std::vector<int> playing;
    // -2 is free for this, while -1 is a value that lastPlayingMusic can really hold.
    int expected;  // -2: unchanged
  };
  // Where several tracks play, the one found last wins: play over pressure, greeting over
  // pressure, death over game over and rooftop.
  const Case cases[] = {
      {{sounds[GameSound::Op]}, sounds[GameSound::Op]},
      {{sounds[GameSound::Pressure], sounds.playMusic}, sounds.playMusic},
      {{sounds[GameSound::Greeting], sounds[GameSound::Pressure]},
       sounds[GameSound::Greeting]},
      {{sounds[GameSound::Death], sounds[GameSound::GameOver],
        sounds[GameSound::Rooftop]},
       sounds[GameSound::Death]},
      {{sounds[GameSound::Result]}, -2},  // the result music is never asked
      {{}, -2},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const int before =
        sounds[GameSound::Taihou];  // a marker no music slot holds
    sounds.lastPlayingMusic = before;
    // Without this the tracks of the case before would still be playing and be found again.
    stopAllMusic(sounds);
    for (int h : cases[i].playing) {
      SndPlay(h, 3);
    }
    findPlayingMusic(sounds);
    int expected = cases[i].expected == -2 ? before : cases[i].expected;
    EXPECT_EQ(sounds.lastPlayingMusic, expected) << "case " << i;
  }
}

TEST_F(SoundTableTest, EventSoundNumbers) {
  struct Case {
    int number;
    std::vector<std::pair<std::string, int>> plays;
    bool stopsMusic;
  };
  // -1 only stops the music, 5 to 7 replace it with a new track in mode 3, and the effects leave
  // it running. 9 and -2 are outside the known numbers and change nothing.
  const Case cases[] = {
      {-1, {}, true},
      {0, {{"stairs", 1}}, false},
      {1, {{"door", 1}}, false},
      {2, {{"select", 1}}, false},
      {3, {{"item", 1}}, false},
      {4, {{"ok", 1}}, false},
      {5, {{"rooftop", 3}}, true},
      {6, {{"pressure", 3}}, true},
      {7, {{"play", 3}}, true},
      {8, {{"metarugia", 1}}, false},
      {9, {}, false},
      {-2, {}, false},
  };
  for (const Case& c : cases) {
    // Started before the recorder is made, so it is missing from plays; whether it still runs
    // afterwards shows if the number stopped the music.
    SndPlay(sounds[GameSound::Greeting], 3);
    PlayRecorder recorder(sounds);
    playEventSound(sounds, c.number);
    EXPECT_EQ(recorder.plays, c.plays) << "sound number " << c.number;
    EXPECT_EQ(SndIsPlaying(sounds[GameSound::Greeting]), c.stopsMusic ? 0 : 1)
        << "sound number " << c.number;
  }
}

TEST_F(SoundTableTest, EventSoundSevenPlaysTheChosenTrack) {
  // Number 7 goes by playMusic, the handle that the settings screen changes, so celeste sounds
  // here in place of play.
  sounds.playMusic = sounds.musicHandles[1];
  PlayRecorder recorder(sounds);
  playEventSound(sounds, 7);
  EXPECT_EQ(recorder.plays,
            (std::vector<std::pair<std::string, int>>{{"celeste", 3}}));
}

TEST_F(SoundTableTest, IdentifiersAndTitleMusic) {
  // The identifiers are the sound file names without their ending, including the space in "game
  // over".
  const std::pair<int, const char*> names[] = {
      {sounds[GameSound::Detected], "detected"},
      {sounds[GameSound::PauseStart], "pause_start"},
      {sounds[GameSound::PauseEnd], "pause_end"},
      {sounds[GameSound::Metarugia], "metarugia"},
      {sounds.playMusic, "play"},
      {sounds[GameSound::GameOver], "game over"},
      {sounds.musicHandles[1], "celeste"},
      {sounds.musicHandles[2], "jazz"},
  };
  for (const auto& [handle, name] : names) {
    EXPECT_STREQ(soundIdentifier(sounds, handle), name);
  }
  // Handles outside the table give a null pointer, which PlayRecorder relies on when it writes
  // "?".
  EXPECT_EQ(soundIdentifier(sounds, -1), nullptr);
  EXPECT_EQ(soundIdentifier(sounds, 9999), nullptr);

  const std::pair<GameMode, int> titles[] = {
      {GameMode::Normal, sounds[GameSound::Op]},
      {GameMode::Death, sounds[GameSound::Death]},
      {GameMode::Extra, sounds[GameSound::Pressure]}};
  for (const auto& [mode, music] : titles) {
    EXPECT_EQ(titleMusic(sounds, mode), music) << gameModeName(mode);
  }
}

}  // namespace
