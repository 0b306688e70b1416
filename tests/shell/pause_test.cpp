/*
 * Pauses and resumes a run and checks what happens to the music. The fixture gives the stage music
 * a different sound at each position and mutes four effect sounds, so the mixed output can be
 * compared sample by sample with an uninterrupted playback. A second test follows the remembered
 * music, which decides what a resume starts when nothing was playing.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "platform.h"
#include "run_state.h"
#include "shell_fixture.h"
#include "sound_table.h"

namespace {

class PauseTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The stage music sounds different at every position.
    dir.write("GameData\\Sound\\play.ogg", soundFixture("chirp_2s.ogg"));
    start();
    startRun();
    // Only the music is heard.
    SndSetVolume(0, game->sounds[GameSound::PauseStart]);
    SndSetVolume(0, game->sounds[GameSound::PauseEnd]);
    SndSetVolume(0, game->sounds[GameSound::Ok]);
    SndSetVolume(0, game->sounds[GameSound::Tsumugi]);
  }
};

TEST_F(PauseTest, ResumesWhereThePauseStopped) {
  startMusic(game->sounds, game->sounds.playMusic);
  // Taking the mix also empties it, so the next take begins with the first frame of the music.
  SndTakeMixed();
  for (int i = 0; i < 20; ++i) {
    pass();
  }
  pass({Key::F1});
  EXPECT_TRUE(game->run.paused);
  EXPECT_EQ(SndIsPlaying(game->sounds.playMusic), 0);
  std::vector<std::int16_t> before = SndTakeMixed();
  for (int i = 0; i < 10; ++i) {
    pass();
  }
  std::vector<std::int16_t> silence = SndTakeMixed();
  pass({Key::F1});
  EXPECT_FALSE(game->run.paused);
  EXPECT_EQ(SndIsPlaying(game->sounds.playMusic), 1);
  // The resuming pass was already heard, so 19 more make 20 frames. With the 20 kept from before
  // the pause they match the 40 of the straight playback.
  for (int i = 0; i < 19; ++i) {
    pass();
  }
  std::vector<std::int16_t> after = SndTakeMixed();

  for (size_t i = 0; i < silence.size(); ++i) {
    ASSERT_EQ(silence[i], 0) << "sample " << i << " of the pause";
  }
  // The pause frame itself was silent: drop it, then the two halves must be
  // the music played straight through.
  const size_t perFrame = 735 * 2;
  ASSERT_EQ(before.size(), 21 * perFrame);
  before.resize(20 * perFrame);
  std::vector<std::int16_t> joined = before;
  joined.insert(joined.end(), after.begin(), after.end());

  stopAllMusic(game->sounds);
  SndPlay(game->sounds.playMusic, 3);
  std::vector<short> straight = presentFrames(40);
  ASSERT_EQ(joined.size(), straight.size());
  for (size_t i = 0; i < joined.size(); ++i) {
    ASSERT_EQ(joined[i], straight[i]) << "sample " << i;
  }
}

TEST_F(PauseTest, ResumeWithoutAnyMusicRemembered) {
  stopAllMusic(game->sounds);
  game->sounds.lastPlayingMusic = -1;
  press({Key::F1});
  press({Key::F1});
  EXPECT_TRUE(musicPlaying(game->sounds).empty());
  // An earlier pause's music is what a later resume plays.
  SndPlay(game->sounds[GameSound::Greeting], 3);
  press({Key::F1});
  EXPECT_EQ(game->sounds.lastPlayingMusic, game->sounds[GameSound::Greeting]);
  press({Key::F1});
  // This pause finds nothing playing and leaves the remembered greeting alone, so the resume after
  // it starts the greeting again.
  stopAllMusic(game->sounds);
  press({Key::F1});
  press({Key::F1});
  EXPECT_EQ(musicPlaying(game->sounds), std::vector<std::string>{"greeting"});
}

}  // namespace
