// A guard on a square patrol sees the heroine: the game over with its
// fades and music, a continue at the checkpoint with half stamina, a
// second capture and giving up with X.
// Expected trace: expected/capture.jsonl; NIGHTESCAPE_UPDATE_GOLDEN=1
// rewrites it (see golden_run.h).
#include <gtest/gtest.h>

#include "trace_rules.h"

namespace {

bool caught(const TraceFrame& f) {
  return f.flag("player.spotted") && f.contains("sounds", "detected");
}

TEST(GoldenCapture, MatchesItsTraceAndTheRules) {
  GoldenRun run = runGolden("patrol", "capture");
  ASSERT_FALSE(run.frames.empty());
  int play = expectStartAndOpening(run);
  ASSERT_NE(play, 0);
  expectTimerRule(run);
  expectStaminaRule(run);
  // The patrol walks 16 frames per tile (2 pixels a frame) and sees 90
  // pixels far; the floor between them is open.
  expectSquarePatrol(run);
  // Slot 1's route is the single code "face left": he turns in the first
  // frame the world moves and never walks.
  expectPatrol(run, 1, 96, 96, "L", 1);
  EXPECT_EQ(run.at(play).text("guards[1].facing"), "Up");

  // The first capture: fades, music, one game over counted.
  int first = run.find(caught, play);
  ASSERT_NE(first, 0);
  EXPECT_EQ(run.at(first).integer("gameOverCount"), 1);
  const long long timeCaught = run.at(first).timerFrames();
  int gameOver = expectGameOverFades(run, first);
  // Holding Z continues at the checkpoint of the run's start.
  int press = run.find(
      [](const TraceFrame& f) { return f.contains("sounds", "ok"); }, gameOver);
  ASSERT_NE(press, 0);
  for (int n = gameOver; n < press; ++n) {
    EXPECT_EQ(run.at(n).scene(), "GameOver") << "frame " << n;
    EXPECT_EQ(run.at(n).text("music"), "game over") << "frame " << n;
  }
  int resumed = expectContinueFades(run, press, 150);
  const TraceFrame& back = run.at(press + 65);
  EXPECT_EQ(back.footX(), 480);
  EXPECT_EQ(back.footY(), 1152);
  EXPECT_EQ(back.list("sounds"), std::vector<std::string>{"play"});
  // The guards stand at their start again; the timer and the count stay.
  EXPECT_EQ(back.integer("guards[0].x"), 480);
  EXPECT_EQ(back.integer("guards[0].y"), 896);
  EXPECT_EQ(back.text("guards[0].facing"), "Down");
  EXPECT_EQ(back.timerFrames(), timeCaught);
  EXPECT_EQ(back.integer("gameOverCount"), 1);

  // The second capture, then X: back on the title with a fresh run.
  int second = run.find(caught, resumed);
  ASSERT_NE(second, 0);
  EXPECT_EQ(run.at(second).integer("gameOverCount"), 2);
  int again = expectGameOverFades(run, second);
  int title =
      run.find([](const TraceFrame& f) { return f.scene() == "Title"; }, again);
  ASSERT_NE(title, 0);
  const TraceFrame& t = run.at(title);
  EXPECT_EQ(t.list("sounds"), (std::vector<std::string>{"cancel", "op"}));
  EXPECT_EQ(t.text("music"), "op");
  EXPECT_EQ(t.timerFrames(), 0);
  EXPECT_EQ(t.integer("gameOverCount"), 0);
  EXPECT_EQ(t.integer("stage"), 8);
  EXPECT_EQ(t.footX(), 480);
  EXPECT_EQ(t.footY(), 1152);
  EXPECT_EQ(t.integer("player.fatigue"), 0);
  EXPECT_EQ(t.count("flags"), 0);
  // X went down during the fade-in, when keys are not read, and was held:
  // the first frame after the fades sees it pressed and she gives up.
  EXPECT_EQ(title, again);
  EXPECT_TRUE(run.steps[again - 2].keys[static_cast<int>(Key::X)]);
  EXPECT_EQ(run.at(title).pass(), run.at(title - 1).pass() + 1);
}

}  // namespace
