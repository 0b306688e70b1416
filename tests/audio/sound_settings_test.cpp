/*
 * Drives the sound settings screen frame by frame with pressed keys and checks the cursor, the
 * sounds asked for, the chosen track and the text positions. The screen's state lives in the
 * fixture's SoundTable, so each frame goes on from the one before it within a test. Recorders and
 * draw listeners note what happens only while they are attached.
 */
#include "sound_settings.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "key_states.h"
#include "platform.h"
#include "sound_fixture.h"
#include "sound_table.h"

namespace {

using Plays = std::vector<std::pair<std::string, int>>;

class SoundSettingsTest : public GameSoundsTest {
 protected:
  // One frame of the screen with these keys pressed; they are let go
  // afterwards so that the next frame can press them again.
  bool frame(std::initializer_list<Key> keys) {
    for (Key k : keys) {
      KeySetDown(k, true);
    }
    updateKeys();
    bool left = runSoundSettings(sounds);
    for (Key k : keys) {
      KeySetDown(k, false);
    }
    updateKeys();
    return left;
  }

  // dir has to be declared before files: the sound files go to relative paths inside the scratch
  // folder, and both members are ready before SetUp loads the sounds.
  ScratchDir dir;
  SoundFiles files;
};

TEST_F(SoundSettingsTest, CursorWrapsAndPreviewsOnce) {
  struct Case {
    std::initializer_list<Key> keys;
    int cursor;
    Plays plays;
  };
  // The cases build on each other, with play at 0, celeste at 1 and jazz at 2. Up from 0 wraps to
  // 2, Down wraps back to 0 and then goes to 1; the last case goes from 1 to 0 and back,
  // previewing both tracks.
  const Case cases[] = {
      {{Key::Up}, 2, {{"select", 1}, {"jazz", 1}}},
      {{Key::Down}, 0, {{"select", 1}, {"play", 1}}},
      {{Key::Down}, 1, {{"select", 1}, {"celeste", 1}}},
      // Both in one frame: Up first, then Down.
      {{Key::Up, Key::Down},
       1,
       {{"select", 1}, {"play", 1}, {"select", 1}, {"celeste", 1}}},
  };
  for (const Case& c : cases) {
    PlayRecorder recorder(sounds);
    EXPECT_FALSE(frame(c.keys));
    EXPECT_EQ(sounds.musicCursor, c.cursor);
    EXPECT_EQ(recorder.plays, c.plays) << "cursor " << c.cursor;
  }
}

TEST_F(SoundSettingsTest, PreviewStopsTheTitleMusic) {
  SndPlay(sounds[GameSound::Op], 3);
  frame({});
  EXPECT_EQ(SndIsPlaying(sounds[GameSound::Op]), 1)
      << "the title music goes on";
  frame({Key::Down});
  EXPECT_EQ(SndIsPlaying(sounds[GameSound::Op]), 0);
  EXPECT_EQ(SndIsPlaying(sounds.musicHandles[1]), 1);
}

TEST_F(SoundSettingsTest, ZChoosesAndXLeaves) {
  // Done before the recorder exists, so the cursor sound and the preview stay out of its list.
  frame({Key::Down});
  {
    PlayRecorder recorder(sounds);
    frame({Key::Z});
    EXPECT_EQ(recorder.plays, (Plays{{"ok", 1}}));
  }
  // The choice is kept twice, as an index into musicHandles and as the handle found there; the two
  // must agree.
  EXPECT_EQ(sounds.chosenMusicIndex, 1);
  EXPECT_EQ(sounds.playMusic, sounds.musicHandles[1]);
  frame({Key::Down});
  frame({Key::Z});  // the last choice counts
  EXPECT_EQ(sounds.chosenMusicIndex, 2);
  EXPECT_EQ(sounds.playMusic, sounds.musicHandles[2]);

  PlayRecorder recorder(sounds);
  EXPECT_TRUE(frame({Key::X}));
  EXPECT_EQ(recorder.plays, (Plays{{"ok", 1}}));
  EXPECT_EQ(sounds.musicCursor, 0);
  EXPECT_FALSE(sounds.musicChosenThisVisit);
  EXPECT_EQ(SndIsPlaying(sounds.musicHandles[2]), 0);
  EXPECT_EQ(GfxFontSize(), 16);

  // A visit without Z plays cancel and keeps the earlier choice.
  recorder.plays.clear();
  frame({Key::Up});
  // Drops the cursor sound and preview of the Up press, which leaves only the sound of leaving.
  recorder.plays.clear();
  EXPECT_TRUE(frame({Key::X}));
  EXPECT_EQ(recorder.plays, (Plays{{"cancel", 1}}));
  EXPECT_EQ(sounds.chosenMusicIndex, 2);
  EXPECT_EQ(sounds.playMusic, sounds.musicHandles[2]);
}

// Texts where the screen puts them; the frame that leaves draws nothing.
TEST_F(SoundSettingsTest, TextPositions) {
  std::vector<std::pair<int, int>> drawn;
  GfxSetDrawListener(
      [&drawn](const DrawCall& c) { drawn.emplace_back(c.x1, c.y1); });
  frame({});
  EXPECT_EQ(drawn,
            (std::vector<std::pair<int, int>>{
                {200, 80}, {210, 100}, {210, 120}, {210, 140}, {210, 160}}));
  drawn.clear();
  EXPECT_TRUE(frame({Key::X}));
  // Detached while drawn still exists, since the lambda writes to it by reference.
  GfxSetDrawListener(nullptr);
  EXPECT_TRUE(drawn.empty());
}

}  // namespace
