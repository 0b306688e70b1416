/*
 * Plays the cannon scene one call per frame and checks how long each step lasts, what it sounds
 * and draws, and what state it leaves behind. Most tests drive playCannonSequence, through the
 * whole scene or just its opening fade; the last calls playExplosion directly and reads the
 * recorded draws. The scene keeps its place in CannonState between calls, while the brightness and
 * the fade live in RunState, so a test that plays it twice has to set the brightness back in
 * between. Keys have to be updated before a call wherever a message is to close.
 */
#include "cannon_sequence.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "headless_fixture.h"
#include "message_table.h"
#include "run_state.h"
#include "story_support.h"

namespace {

// Messages 5 and 6 get one line each, so a single press of Z closes either of them.
class Cannon : public testing::Test {
 protected:
  void SetUp() override {
    startStoryTest(sounds);
    cannonState = CannonState{};
    for (const char* name :
         {"black", "bakuhatu_haikei", "bakuhatu_anime", "bakuhatu_tama"}) {
      dir.write(std::string("GameData\\Picture\\") + name + ".png", tinyPng);
    }
    dir.write("m5.txt", "aaBefore\r\n");
    dir.write("m6.txt", "aaAfter\r\n");
    readMessageFile(messages.table, 5, "m5.txt");
    readMessageFile(messages.table, 6, "m6.txt");
  }
  ScratchDir dir;
  RunState state;
  SoundTable sounds;
  CannonState cannonState;
  MessageState messages;
};

// What one play-through yields. Frames count from 1 within a step, so a pressureFrame of 0 means
// the sound has not been heard.
struct SequenceRun {
  std::map<int, int> framesOfStep;
  std::vector<int> taihouFrames;  // frame numbers within step 5, from 1
  int pressureLooped = 0;
  int pressureFrame = 0;
  int okPlays = 0;
  // Starts true so that a run which never passes from step 4 to step 5 fails the check instead of
  // passing it by default.
  bool opPlayingAfterFadeIn = true;
  int drawsDuringFadeOut = 0;
};

// Plays the whole sequence. zEverywhere presses Z on every other frame
// throughout; otherwise only while a message is shown.
SequenceRun playThrough(CannonState& cannonState, MessageState& messages,
                        RunState& state, const SoundTable& sounds,
                        bool zEverywhere) {
  SequenceRun run;
  // Both listen from here to the end of the function, so they are set up before the first frame is
  // played.
  PlayCounter counter;
  DrawRecorder recorder;
  startMusic(sounds, sounds[GameSound::Op]);
  // The bound ends the loop even if the sequence never reports its end; the frame counts then come
  // out wrong and the test fails.
  for (int frame = 0; frame < 5000; ++frame) {
    // The step is read before the call, so a frame counts towards the step it began in, even if
    // the call moves on to the next. A negative step, before the sequence has begun, counts as
    // step 0.
    int step = cannonState.cannonStep < 0 ? 0 : cannonState.cannonStep;
    bool inMessage = step == 2 || step == 6;
    // Z goes up on every odd frame because a held key advances a message only once.
    frameKeys((zEverywhere || inMessage) && frame % 2 == 0);
    int stepFrame = ++run.framesOfStep[step];
    int taihouBefore = counter.count(sounds[GameSound::Taihou]);
    size_t drawsBefore = recorder.calls.size();
    bool ended = playCannonSequence(cannonState, messages, state, sounds);
    if (step == 0) {
      run.drawsDuringFadeOut += recorder.calls.size() - drawsBefore;
    }
    // Pushes the frame once per play, not once per frame: two shots sounded in the same call leave
    // the same number twice.
    for (int i = taihouBefore; i < counter.count(sounds[GameSound::Taihou]);
         ++i) {
      run.taihouFrames.push_back(stepFrame);
    }
    // Looks at the music in the very call that moves from step 4 to step 5, before the explosions
    // add sounds of their own.
    if (step == 4 && cannonState.cannonStep == 5) {
      run.opPlayingAfterFadeIn = SndIsPlaying(sounds[GameSound::Op]) != 0;
    }
    if (run.pressureFrame == 0 &&
        counter.count(sounds[GameSound::Pressure]) > 0) {
      run.pressureFrame = stepFrame;
    }
    if (ended) {
      break;
    }
  }
  run.pressureLooped = counter.looped(sounds[GameSound::Pressure]);
  run.okPlays = counter.count(sounds[GameSound::Ok]);
  return run;
}

TEST_F(Cannon, TimelineFrameCountsAndSounds) {
  // The same figures have to hold both ways, which shows that pressing Z shortens nothing outside
  // the messages.
  for (bool zEverywhere : {false, true}) {
    cannonState = CannonState{};
    // The sequence ends with brightness 0, so the second pass would otherwise begin its fade in
    // the dark and finish step 0 in one frame instead of 22.
    state.brightness = playBrightness;
    SequenceRun run =
        playThrough(cannonState, messages, state, sounds, zEverywhere);
    SCOPED_TRACE(zEverywhere ? "Z pressed throughout" : "Z in messages");

    EXPECT_EQ(run.framesOfStep[0], 22);
    EXPECT_EQ(run.framesOfStep[1], 2);
    EXPECT_EQ(run.framesOfStep[3], 2);
    EXPECT_EQ(run.framesOfStep[4], 66);
    // 51 frames up to the shot, 82 of flight and 181 of explosions, 314 in all.
    EXPECT_EQ(run.framesOfStep[5], 51 + 82 + 181);
    EXPECT_EQ(run.framesOfStep[7], 1);
    EXPECT_EQ(run.drawsDuringFadeOut, 0);

    // The shot sounds on frame 51. The ball bursts on frame 51 + 82 = 133 with two plays at once,
    // then one follows every 10 frames up to 313, one frame before the step ends.
    std::vector<int> taihou = {51, 133, 133};
    for (int k = 10; k <= 180; k += 10) {
      taihou.push_back(133 + k);
    }
    EXPECT_EQ(run.taihouFrames, taihou);
    EXPECT_EQ(run.pressureLooped, 1);
    EXPECT_EQ(run.pressureFrame, 133);
    EXPECT_FALSE(run.opPlayingAfterFadeIn);
    // The looped sound outlasts the sequence; nothing in the sequence stops it.
    EXPECT_TRUE(SndIsPlaying(sounds[GameSound::Pressure]));
    // One for each of the two messages as it closes.
    EXPECT_EQ(run.okPlays, 2);

    // The state is back at its beginning, ready for another run, but the screen is left dark.
    EXPECT_EQ(cannonState.cannonStep, 0);
    EXPECT_EQ(cannonState.explosionPhase, 1);
    EXPECT_EQ(cannonState.explosionFrame, 0);
    EXPECT_EQ(state.brightness, 0);
    EXPECT_FALSE(state.timerStopped);
  }
}

TEST_F(Cannon, BrightnessThroughTheFades) {
  state.brightness = playBrightness;
  std::vector<int> fadeOut;
  // The condition takes in a negative step too, since the sequence may not have begun before the
  // first call.
  while (cannonState.cannonStep <= 0) {
    playCannonSequence(cannonState, messages, state, sounds);
    fadeOut.push_back(state.brightness);
  }
  // Has to be an ASSERT, because the lines below index up to element 21. From 124 to 4 in 20
  // frames is a fall of 6 a frame, and the last frame goes to 0.
  ASSERT_EQ(fadeOut.size(), 22u);
  EXPECT_EQ(fadeOut[0], 124);
  EXPECT_EQ(fadeOut[20], 4);
  EXPECT_EQ(fadeOut[21], 0);
  EXPECT_EQ(state.fadeStep, 0);

  // The two frames of step 1: the first restores the brightness, the second moves on to the
  // message.
  playCannonSequence(cannonState, messages, state, sounds);
  EXPECT_EQ(state.brightness, playBrightness);
  playCannonSequence(cannonState, messages, state, sounds);
  EXPECT_EQ(cannonState.cannonStep, 2);
}

TEST_F(Cannon, FadeOutBegunInTheDarkEndsAtOnce) {
  state.brightness = 19;
  playCannonSequence(cannonState, messages, state, sounds);
  EXPECT_EQ(cannonState.cannonStep, 1);
  EXPECT_EQ(state.brightness, 0);
  EXPECT_EQ(state.fadeStep, 0);
}

TEST_F(Cannon, SecondRunKeepsTheImagesLoadedTheFirstTime) {
  playThrough(cannonState, messages, state, sounds, false);
  const CannonState first = cannonState;
  // Without this, two runs that both failed to load would compare -1 with -1 and pass.
  ASSERT_NE(first.blackImage, -1);
  state.brightness = playBrightness;
  SequenceRun again = playThrough(cannonState, messages, state, sounds, false);
  EXPECT_EQ(cannonState.blackImage, first.blackImage);
  EXPECT_EQ(cannonState.backgroundImage, first.backgroundImage);
  // The shot's pictures too: they are not loaded again at each shot.
  EXPECT_EQ(cannonState.ballImage, first.ballImage);
  for (int k = 0; k < 3; ++k) {
    for (int cell = 0; cell < 12; ++cell) {
      EXPECT_EQ(cannonState.sprites[k].cells[cell],
                first.sprites[k].cells[cell])
          << "sprite " << k << " cell " << cell;
    }
  }
  EXPECT_EQ(again.framesOfStep[5], 314);
}

// Runs one frame of the explosion and returns a copy of its draws alone, which stays valid when
// the recorder is cleared for the next frame.
std::vector<DrawCall> explosionFrame(DrawRecorder& recorder,
                                     CannonState& cannonState,
                                     const SoundTable& sounds) {
  recorder.calls.clear();
  playExplosion(cannonState, sounds);
  return recorder.calls;
}

TEST_F(Cannon, ShotFlightFlashAndShakingExplosions) {
  playCannonSequence(cannonState, messages, state,
                     sounds);  // loads black and the background
  const int background = cannonState.backgroundImage;
  DrawRecorder recorder;
  // For 50 frames the background stands still at full brightness and no ball is drawn.
  for (int frame = 1; frame <= 50; ++frame) {
    std::vector<DrawCall> calls = explosionFrame(recorder, cannonState, sounds);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].image, background);
    EXPECT_EQ(calls[1].brightR, 255);
  }
  explosionFrame(recorder, cannonState, sounds);  // the shot is set up
  ASSERT_EQ(cannonState.explosionPhase, 2);

  // The ball starts as a square of 30 pixels: 193 - 163 and 309 - 279.
  std::vector<DrawCall> first = explosionFrame(recorder, cannonState, sounds);
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[2].image, cannonState.ballImage);
  EXPECT_EQ(
      (std::vector<int>{first[2].x1, first[2].y1, first[2].x2, first[2].y2}),
      (std::vector<int>{163, 279, 193, 309}));
  // Flight frames 2 to 81 stay in phase 2; the 82nd, below, is the burst.
  for (int frame = 2; frame < 82; ++frame) {
    explosionFrame(recorder, cannonState, sounds);
    ASSERT_EQ(cannonState.explosionPhase, 2) << "flight frame " << frame;
  }
  std::vector<DrawCall> burst = explosionFrame(recorder, cannonState, sounds);
  EXPECT_EQ(cannonState.explosionPhase, 3);
  EXPECT_NEAR(cannonState.cannonball.x, 442.44, 0.01);
  EXPECT_LT(cannonState.cannonball.y, 110.0);
  EXPECT_GT(cannonState.cannonball.y, 108.0);
  ASSERT_EQ(burst.size(), 4u);
  // The ball loses a pixel every five frames by integer division: 82 / 5 is 16, which leaves 14.
  EXPECT_EQ(burst[2].x2 - burst[2].x1, 30 - 82 / 5);
  EXPECT_EQ(burst[3].image, -1);  // the white flash over the whole screen
  EXPECT_EQ(
      (std::vector<int>{burst[3].x1, burst[3].y1, burst[3].x2, burst[3].y2}),
      (std::vector<int>{0, 0, 640, 480}));
  // Reads the drawn screen itself, so the flash is known to be white and not merely recorded.
  EXPECT_EQ(GfxReadPixel(320, 240), 0xFFFFFFu);

  // Read once before the loop: the explosions are placed around the point of the burst, which
  // stays put from here on.
  const double x = cannonState.cannonball.x;
  const double y = cannonState.cannonball.y;
  for (int frame = 0; frame < 8; ++frame) {
    std::vector<DrawCall> calls = explosionFrame(recorder, cannonState, sounds);
    ASSERT_GE(calls.size(), 2u);
    const DrawCall& shaken = calls[1];
    EXPECT_EQ(shaken.image, background);
    // Sprite 0 steps to its next cell after 6 frames.
    int cell0 = frame < 6 ? 0 : 1;
    // Even frames push the background 5 pixels right and draw all three sprites; odd ones push it
    // 5 left and draw only sprite 0. That sprite shakes along, from x - 47 to x - 57, the same 10
    // pixels. Eight frames let both kinds see the cell change at frame 6.
    if (frame % 2 == 0) {
      ASSERT_EQ(calls.size(), 5u) << "frame " << frame;
      EXPECT_EQ(shaken.x1, 5);
      EXPECT_EQ(calls[2].image, cannonState.sprites[0].cells[cell0]);
      // Sprites 1 and 2 start at cells 5 and 10, so the explosions are out of step with one
      // another.
      EXPECT_EQ(calls[3].image, cannonState.sprites[1].cells[5 + cell0]);
      EXPECT_EQ(calls[4].image, cannonState.sprites[2].cells[10 + cell0]);
      EXPECT_EQ(calls[2].x1, int(x - 47));
      EXPECT_EQ(calls[2].y1, int(y - 52));
      EXPECT_EQ(calls[3].x1, int(x + 108));
      EXPECT_EQ(calls[3].y1, int(y + 50));
      EXPECT_EQ(calls[4].x1, int(x - 117));
      EXPECT_EQ(calls[4].y1, int(y - 122));
    } else {
      ASSERT_EQ(calls.size(), 3u) << "frame " << frame;
      EXPECT_EQ(shaken.x1, -5);
      EXPECT_EQ(calls[2].image, cannonState.sprites[0].cells[cell0]);
      EXPECT_EQ(calls[2].x1, int(x - 57));
    }
    EXPECT_TRUE(calls.back().transparent);
  }
}

}  // namespace
