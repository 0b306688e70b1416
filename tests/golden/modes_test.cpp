// The hidden modes: D and E on the title switch Death and Extra mode with
// their sounds and title music; a Death run (guards 8 frames per tile and
// 120 pixels of sight, Dflg set) given up after a capture; an Extra run
// (running at 9, a stamina point back every still frame, a full bar after
// a continue).
// Expected trace: expected/modes.jsonl; NIGHTESCAPE_UPDATE_GOLDEN=1
// rewrites it (see golden_run.h).
#include <gtest/gtest.h>

#include "trace_rules.h"

namespace {

using Sounds = std::vector<std::string>;

struct ModeSwitch {
  Sounds sounds;
  const char* mode;
};

TEST(GoldenModes, MatchesItsTraceAndTheRules) {
  GoldenRun run = runGolden("patrol", "modes");
  ASSERT_FALSE(run.frames.empty());
  expectTimerRule(run);
  expectStaminaRule(run);
  expectSquarePatrol(run);

  // The title: every press of D or E, in order.
  const std::vector<ModeSwitch> switches = {
      {{"metarugia", "death"}, "Death"},  // D
      {{"taihou", "pressure"}, "Extra"},  // E: Death goes off
      {{"ok", "op"}, "Normal"},           // E again
      // D and E in one frame: Death first, then Extra.
      {{"metarugia", "death", "taihou", "pressure"}, "Extra"},
      {{"metarugia", "death"}, "Death"},  // D
  };
  const int start =
      run.find([](const TraceFrame& f) { return f.scene() == "Opening"; });
  ASSERT_NE(start, 0);
  size_t next = 0;
  for (int n = 2; n < start; ++n) {
    if (run.pressed(n, Key::D) || run.pressed(n, Key::E)) {
      ASSERT_LT(next, switches.size()) << "frame " << n;
      EXPECT_EQ(run.at(n).list("sounds"), switches[next].sounds)
          << "frame " << n;
      EXPECT_EQ(run.at(n).text("mode"), switches[next].mode) << "frame " << n;
      // The music started last is the one that plays.
      EXPECT_EQ(run.at(n).text("music"), switches[next].sounds.back())
          << "frame " << n;
      ++next;
    }
  }
  EXPECT_EQ(next, switches.size());

  // The Death run: Dflg from its Start on; quicker guards that see her
  // from further than a Normal guard could.
  EXPECT_TRUE(run.at(start).contains("flags", "Dflg"));
  int play = expectStartAndOpening(run);
  ASSERT_NE(play, 0);
  EXPECT_EQ(run.at(play).text("mode"), "Death");
  EXPECT_EQ(run.at(play + 1).integer("guards[0].x") -
                run.at(play).integer("guards[0].x"),
            4);
  int caught = run.find(
      [](const TraceFrame& f) { return f.contains("sounds", "detected"); },
      play);
  ASSERT_NE(caught, 0);
  double distance = nearestCornerInCone(run.at(caught), 0);
  EXPECT_GT(distance, 90) << "frame " << caught;
  EXPECT_LE(distance, 120) << "frame " << caught;
  int gameOver = expectGameOverFades(run, caught);
  // X: the title of Death mode, with its music; the flags are fresh.
  int title = run.find([](const TraceFrame& f) { return f.scene() == "Title"; },
                       gameOver);
  ASSERT_NE(title, 0);
  EXPECT_EQ(run.at(title).list("sounds"), (Sounds{"cancel", "death"}));
  EXPECT_EQ(run.at(title).text("mode"), "Death");
  EXPECT_EQ(run.at(title).count("flags"), 0);

  // The Extra run: no Dflg; she runs at 9 after a first frame at walking
  // speed and wins a point back in every still frame.
  int play2 = expectStartAndOpening(run, title);
  ASSERT_NE(play2, 0);
  EXPECT_EQ(run.at(play2).text("mode"), "Extra");
  EXPECT_FALSE(run.at(play2).contains("flags", "Dflg"));
  EXPECT_EQ(run.at(play2 + 1).integer("guards[0].x") -
                run.at(play2).integer("guards[0].x"),
            8);
  int running = run.find(
      [](const TraceFrame& f) { return f.integer("player.speed") == 9; },
      play2);
  ASSERT_NE(running, 0);
  EXPECT_EQ(run.at(running - 1).footY() - run.at(running).footY(), 3);
  EXPECT_EQ(run.at(running).footY() - run.at(running + 1).footY(), 9);
  int resting = run.find(
      [](const TraceFrame& f) { return !f.flag("player.moving"); }, running);
  ASSERT_NE(resting, 0);
  EXPECT_EQ(run.at(resting - 1).integer("player.fatigue") -
                run.at(resting).integer("player.fatigue"),
            1);
  int caught2 = run.find(
      [](const TraceFrame& f) { return f.contains("sounds", "detected"); },
      play2);
  ASSERT_NE(caught2, 0);
  EXPECT_LE(nearestCornerInCone(run.at(caught2), 0), 96);
  int gameOver2 = expectGameOverFades(run, caught2);
  int press =
      run.find([](const TraceFrame& f) { return f.contains("sounds", "ok"); },
               gameOver2);
  ASSERT_NE(press, 0);
  // A continue in Extra mode starts with a full bar.
  int resumed = expectContinueFades(run, press, 0);
  EXPECT_EQ(run.at(resumed).text("mode"), "Extra");
}

}  // namespace
