// Debug mode switched on at the title (Left Shift held, F12 pressed) makes
// the heroine uncatchable; F1 pauses and resumes the music; Right Shift
// opens the school map, which stops the timer; standing in a guard's way
// stops his steps.
// Expected trace: expected/pause_debug.jsonl; NIGHTESCAPE_UPDATE_GOLDEN=1
// rewrites it (see golden_run.h).
#include <gtest/gtest.h>

#include "trace_rules.h"

namespace {

bool sameWorld(const TraceFrame& a, const TraceFrame& b) {
  return a.integer("scroll[0]") == b.integer("scroll[0]") &&
         a.integer("scroll[1]") == b.integer("scroll[1]") &&
         a.integer("guards[0].x") == b.integer("guards[0].x") &&
         a.integer("guards[0].y") == b.integer("guards[0].y");
}

TEST(GoldenPauseDebug, MatchesItsTraceAndTheRules) {
  GoldenRun run = runGolden("patrol", "pause_debug");
  ASSERT_FALSE(run.frames.empty());
  int play = expectStartAndOpening(run);
  ASSERT_NE(play, 0);
  expectTimerRule(run);
  expectSquarePatrol(run);

  // Seen, and nothing comes of it: no game over in debug mode.
  int seen = run.find(
      [](const TraceFrame& f) { return f.flag("player.spotted"); }, play);
  ASSERT_NE(seen, 0);
  EXPECT_EQ(run.find([](const TraceFrame& f) {
    return f.contains("sounds", "detected") || f.scene() == "GameOver" ||
           f.integer("gameOverCount") != 0;
  }),
            0);
  EXPECT_EQ(run.at(seen + 1).pass(), run.at(seen).pass() + 1);
  EXPECT_NE(run.at(seen + 1).integer("scroll[1]"),
            run.at(seen).integer("scroll[1]"));

  // The pause: the music stops, she and the guards stand though Up is
  // held, the timer runs, Right Shift opens nothing.
  int paused = run.find(
      [](const TraceFrame& f) { return f.contains("sounds", "pause_start"); },
      play);
  ASSERT_NE(paused, 0);
  int resumed = run.find(
      [](const TraceFrame& f) { return f.contains("sounds", "pause_end"); },
      paused);
  ASSERT_NE(resumed, 0);
  EXPECT_TRUE(run.at(paused - 1).flag("player.moving"));
  for (int n = paused; n < resumed; ++n) {
    const TraceFrame& f = run.at(n);
    EXPECT_TRUE(f.flag("paused")) << "frame " << n;
    EXPECT_TRUE(f.isNull("music")) << "frame " << n;
    EXPECT_EQ(f.scene(), "Play") << "frame " << n;
    EXPECT_TRUE(sameWorld(f, run.at(paused - 1))) << "frame " << n;
  }
  EXPECT_EQ(run.at(resumed - 1).timerFrames() - run.at(paused).timerFrames(),
            resumed - 1 - paused);
  // The trigger scan runs while paused: Z on the event's tile (15, 28)
  // plays its sound(2) in the frame of the press.
  int zonst = 0;
  for (int n = paused; n < resumed; ++n) {
    if (run.pressed(n, Key::Z)) {
      zonst = n;
      EXPECT_EQ(run.at(n).list("sounds"), std::vector<std::string>{"select"});
      EXPECT_EQ((run.at(n).integer("player.x") + 15) / 32, 15);
      EXPECT_EQ((run.at(n).integer("player.y") + 15) / 32, 28);
    } else if (n > paused) {
      EXPECT_TRUE(run.at(n).list("sounds").empty()) << "frame " << n;
    }
  }
  EXPECT_NE(zonst, 0);
  // Resuming plays the remembered music again and the world moves at once.
  const TraceFrame& back = run.at(resumed);
  EXPECT_EQ(back.list("sounds"),
            (std::vector<std::string>{"pause_end", "play"}));
  EXPECT_EQ(back.text("music"), "play");
  EXPECT_FALSE(back.flag("paused"));
  EXPECT_FALSE(sameWorld(back, run.at(resumed - 1)));

  // The school map: the frame Right Shift is pressed still plays; then the
  // timer and the guards stand still while the music goes on.
  int map = run.find(
      [](const TraceFrame& f) { return f.scene() == "SchoolMap"; }, resumed);
  ASSERT_NE(map, 0);
  int closed =
      run.find([](const TraceFrame& f) { return f.scene() == "Play"; }, map);
  ASSERT_NE(closed, 0);
  EXPECT_EQ(run.at(map).timerFrames(), run.at(map - 1).timerFrames() + 1);
  EXPECT_NE(run.at(map).integer("guards[0].x"),
            run.at(map - 1).integer("guards[0].x"));
  for (int n = map; n <= closed; ++n) {
    EXPECT_EQ(run.at(n).timerFrames(), run.at(map).timerFrames())
        << "frame " << n;
    EXPECT_TRUE(sameWorld(run.at(n), run.at(map))) << "frame " << n;
    EXPECT_EQ(run.at(n).text("music"), "play") << "frame " << n;
  }
  EXPECT_GT(closed - map, 20);
  EXPECT_EQ(run.at(closed + 1).timerFrames(), run.at(closed).timerFrames() + 1);
}

}  // namespace
