/*
 * Drives the result screen frame by frame without a window and checks the clear time it is based
 * on. The fixture's frame() sets the Z key, updates the key states and calls drawResult, whose
 * steps and frame counter live in the shared RankingScreens. An answer of 0 means the screen goes
 * on, 1 leads back to the title, and 2 comes after the rank-in step. Tests that look at the
 * drawing put in a listener and take it out again before they end.
 */
#include "result_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless_fixture.h"
#include "key_states.h"
#include "platform.h"
#include "ranking_table.h"
#include "run_state.h"
#include "sound_table.h"
#include "tiny_png.h"

namespace {

// Joins all four fields into one string, so one comparison covers the whole timer and a failure
// prints it readably.
std::string show(const RunTimer& t) {
  return std::to_string(t.hours) + ":" + std::to_string(t.minutes) + ":" +
         std::to_string(t.seconds) + "." + std::to_string(t.frames);
}

TEST(ClearTime, PenaltyCarries) {
  struct Case {
    RunTimer before;
    int gameOvers;
    bool timerStopped;
    RunTimer after;
  };
  // Each game over adds ten seconds and the frames stay as they are. Six of them turn 2:59:59 into
  // 3:00:59, carrying through both minutes and hours.
  const Case cases[] = {
      {{0, 59, 55, 12}, 1, false, {1, 0, 5, 12}},
      {{0, 0, 0, 0}, 3, false, {0, 0, 30, 0}},
      {{2, 59, 59, 59}, 6, false, {3, 0, 59, 59}},
      {{0, 1, 0, 0}, 0, false, {0, 1, 0, 0}},
      // A message still open at the clear keeps the penalty off.
      {{0, 1, 0, 0}, 2, true, {0, 1, 0, 0}},
  };
  for (const Case& c : cases) {
    RunState run;
    run.timer = c.before;
    run.gameOverCount = c.gameOvers;
    run.timerStopped = c.timerStopped;
    addClearPenalty(run);
    EXPECT_EQ(show(run.timer), show(c.after))
        << show(c.before) << " + " << c.gameOvers;
  }
}

TEST(ClearTime, BonusNeverBelowZero) {
  // The bonus takes off 30 seconds, borrowing from minutes and hours: 1:00:00 becomes 0:59:30.
  // With less than that on the clock the seconds stop at 0 and the frames remain, so 29 seconds
  // and 40 frames leave 40 frames.
  const std::pair<RunTimer, RunTimer> cases[] = {
      {{0, 0, 29, 40}, {0, 0, 0, 40}}, {{0, 0, 30, 0}, {0, 0, 0, 0}},
      {{0, 1, 10, 5}, {0, 0, 40, 5}},  {{1, 0, 0, 0}, {0, 59, 30, 0}},
      {{0, 0, 0, 0}, {0, 0, 0, 0}},
  };
  for (const auto& [before, after] : cases) {
    RunTimer timer = before;
    takeNoContinueBonus(timer);
    EXPECT_EQ(show(timer), show(after)) << show(before);
  }
  // 3600 + 120 + 3 = 3723: the 59 frames are dropped, not rounded up.
  EXPECT_EQ(clearTime(RunTimer{1, 2, 3, 59}), 3723);
}

class ResultScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureHeadlessPlatform();
    resetKeys();
  }
  // The order matters: the key must be set before updateKeys, and updateKeys must run before
  // drawResult looks at it.
  int frame(bool z) {
    KeySetDown(Key::Z, z);
    updateKeys();
    return drawResult(screens, run, table, pictures, sounds);
  }
  RankingTable table;
  // 1 min 40 sec is 100 seconds, the time that decides below whether there is a place.
  RunState run{.timer = {0, 1, 40, 0}};
  ResultPictures pictures;
  SoundTable sounds;
  RankingScreens screens;
};

TEST_F(ResultScreenTest, StepsEveryFiftyFramesAndWaitsForZ) {
  // Presses of Z in steps 0 to 3 are not taken.
  auto zDown = [](int f) { return f == 1 || f == 75 || f == 120 || f == 170; };
  for (int f = 1; f <= 200; ++f) {
    EXPECT_EQ(frame(zDown(f)), 0) << "frame " << f;
    EXPECT_EQ(screens.resultStep, f / 50) << "frame " << f;
  }
  for (int f = 0; f < 30; ++f) {
    EXPECT_EQ(frame(false), 0);
    EXPECT_EQ(screens.resultStep, 4);
  }
  EXPECT_EQ(frame(true), 0) << "the first Z of step 4 is taken";
  EXPECT_EQ(screens.resultStep, 5);
  EXPECT_EQ(screens.resultFrame, 0);
  int frames = 0;
  int answer = 0;
  // The limit of 100 keeps a step that never ends from hanging the test. Z stays down all the
  // while and does not cut the step short.
  while (answer == 0 && frames < 100) {
    answer = frame(true);
    ++frames;
  }
  EXPECT_EQ(answer, 2);
  EXPECT_EQ(frames, 61);
  // Both counters are back at 0, so the next result starts from the beginning.
  EXPECT_EQ(screens.resultStep, 0);
  EXPECT_EQ(screens.resultFrame, 0);
}

TEST_F(ResultScreenTest, RankInFlashesEveryThirdFrame) {
  ScratchDir dir;
  dir.write("rankin.png", tinyPng);
  pictures.rankin = GfxLoadImage("rankin.png");
  ASSERT_NE(pictures.rankin, -1);
  screens.resultStep = 5;
  std::vector<int> flashFrames;
  int f = 0;
  // The listener notes the current f, which is raised before each frame is drawn, so the numbers
  // count from 1. Every third of 60 frames makes 20 flashes.
  GfxSetDrawListener([&](const DrawCall& call) {
    if (call.image == pictures.rankin) {
      flashFrames.push_back(f);
    }
  });
  int answer = 0;
  while (answer == 0 && f < 100) {
    ++f;
    answer = frame(false);
  }
  // The listener refers to locals of this test, so it has to go before they do.
  GfxSetDrawListener(nullptr);
  EXPECT_EQ(answer, 2);
  ASSERT_EQ(flashFrames.size(), 20u);
  EXPECT_EQ(flashFrames.front(), 3);
  EXPECT_EQ(flashFrames.back(), 60);
}

TEST_F(ResultScreenTest, ZWithoutAPlaceReturnsToTheTitle) {
  for (int k = 0; k < 10; ++k) {
    table.rows[k] = {"x", 60 + k};
  }
  table.rows[9].time = 100;  // equal to the clear time: no place
  screens.resultStep = 4;
  EXPECT_EQ(frame(true), 1);
  EXPECT_EQ(screens.resultStep, 0);
  // 101 is slower than the clear time of 100, which now earns place 10 and leads to step 5.
  table.rows[9].time = 101;
  screens.resultStep = 4;
  // Z is let go for one frame so that the next call is a new press.
  frame(false);
  EXPECT_EQ(frame(true), 0);
  EXPECT_EQ(screens.resultStep, 5);
}

TEST_F(ResultScreenTest, TextPositionsByStep) {
  using Places = std::vector<std::pair<int, int>>;
  // The positions are in drawing order, and each step adds to those of the step before, so the
  // cases are prefixes of this list. Step 0 is the exception: its first frame has the top text at
  // y 10 instead of 0. The last position belongs to the hint line, drawn only without a game over.
  const Places all = {{280, 0},   {100, 120}, {100, 140},
                      {100, 170}, {45, 300},  {100, 450}};
  struct Case {
    int step;
    int gameOvers;
    Places places;
  };
  const Case cases[] = {
      {0, 0, {{280, 10}}},
      {1, 0, Places(all.begin(), all.begin() + 2)},
      {2, 2, Places(all.begin(), all.begin() + 3)},
      {3, 0, Places(all.begin(), all.begin() + 4)},
      {4, 0, all},
      {4, 1, Places(all.begin(), all.begin() + 5)},  // no hint line
  };
  Places drawn;
  GfxSetDrawListener(
      [&drawn](const DrawCall& c) { drawn.emplace_back(c.x1, c.y1); });
  for (const Case& c : cases) {
    run.gameOverCount = c.gameOvers;
    screens.resultStep = c.step;
    // Every frame drawn moves the counter on, so it is set back for each case.
    screens.resultFrame = 0;
    drawn.clear();
    frame(false);
    EXPECT_EQ(drawn, c.places) << "step " << c.step;
  }
  GfxSetDrawListener(nullptr);
}

TEST(HintLine, NamesTheModeKeys) {
  EXPECT_NE(std::string(hintLine(GameMode::Normal)).find("Dキー"),
            std::string::npos);
  EXPECT_NE(std::string(hintLine(GameMode::Death)).find("Eキー"),
            std::string::npos);
  // The Extra line names no key, so the whole text is compared.
  EXPECT_EQ(std::string(hintLine(GameMode::Extra)),
            "※お見事！！あなたは伝説のツムギかもしれない※");
}

}  // namespace
