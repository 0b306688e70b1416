// Title, Start, the opening, then walking in four directions and running
// with Left Control until the stamina is spent, on an open walled floor.
// Expected trace: expected/walk_and_run.jsonl; NIGHTESCAPE_UPDATE_GOLDEN=1
// rewrites it (see golden_run.h).
#include <gtest/gtest.h>

#include "trace_rules.h"

namespace {

// The fixture's 1F is 30 x 40 tiles with a wall all round.
constexpr int minFoot = 32, maxFootX = 28 * 32, maxFootY = 38 * 32;

// Frames between two footsteps while the speed stays `speed`.
void expectStepSpacing(const GoldenRun& run, int speed, int spacing) {
  int previous = 0;
  int checked = 0;
  for (int n = 1; n <= run.last(); ++n) {
    const TraceFrame& f = run.at(n);
    if (f.scene() != "Play" || !f.flag("player.moving") ||
        f.integer("player.speed") != speed) {
      previous = 0;
      continue;
    }
    if (f.contains("sounds", "step")) {
      if (previous != 0) {
        EXPECT_EQ(n - previous, spacing) << "footstep in frame " << n;
        ++checked;
      }
      previous = n;
    }
  }
  EXPECT_GT(checked, 2) << "speed " << speed;
}

TEST(GoldenWalkAndRun, MatchesItsTraceAndTheRules) {
  GoldenRun run = runGolden("walk", "walk_and_run");
  ASSERT_FALSE(run.frames.empty());
  int play = expectStartAndOpening(run);
  ASSERT_NE(play, 0);
  expectTimerRule(run);
  expectStaminaRule(run);
  expectOpenFloorSteps(run, minFoot, minFoot, maxFootX, maxFootY);

  // All four directions were walked.
  for (const char* facing : {"Left", "Right", "Up", "Down"}) {
    EXPECT_NE(run.find(
                  [&](const TraceFrame& f) {
                    return f.flag("player.moving") &&
                           f.text("player.facing") == facing;
                  },
                  play),
              0)
        << facing;
  }
  // Left and Right together: no step sideways, facing Right, and Left
  // Control still spends stamina, since she counts as moving.
  int both = 0;
  for (int n = play; n <= run.last(); ++n) {
    const bool* keys = run.steps[n - 1].keys;
    if (keys[static_cast<int>(Key::Left)] &&
        keys[static_cast<int>(Key::Right)] &&
        keys[static_cast<int>(Key::LCtrl)]) {
      both = both == 0 ? n : both;
      EXPECT_EQ(run.at(n).text("player.facing"), "Right") << "frame " << n;
      EXPECT_EQ(run.at(n).footX(), run.at(n - 1).footX()) << "frame " << n;
      EXPECT_EQ(run.at(n).integer("player.fatigue"),
                run.at(n - 1).integer("player.fatigue") + 1)
          << "frame " << n;
    }
  }
  EXPECT_NE(both, 0);
  // The first frame of a run with Left Control still moves at walking
  // speed; the speed it decides is the running one.
  int firstRun = 0;
  for (int n = both + 1; n <= run.last() && firstRun == 0; ++n) {
    if (run.at(n).integer("player.speed") == 5 &&
        run.at(n - 1).integer("player.speed") == 3) {
      firstRun = n;
    }
  }
  ASSERT_NE(firstRun, 0);
  EXPECT_EQ(run.at(firstRun - 1).footX() - run.at(firstRun).footX(), 3);
  EXPECT_EQ(run.at(firstRun + 1).footX() - run.at(firstRun + 2).footX(), 5);
  // Running until the bar is empty: the frame that spends the last point
  // still decides to run (it had 299 spent), the next one finds the bar
  // empty and falls back to walking, and the bar stays empty.
  int spent = run.find(
      [](const TraceFrame& f) { return f.integer("player.fatigue") == 300; });
  ASSERT_NE(spent, 0);
  EXPECT_EQ(run.at(spent).integer("player.speed"), 5);
  EXPECT_TRUE(run.at(spent + 1).flag("player.moving"));
  EXPECT_EQ(run.at(spent + 1).integer("player.speed"), 3);
  EXPECT_EQ(run.at(spent + 1).integer("player.fatigue"), 300);
  // She ran into the top wall and stands flush against it.
  EXPECT_EQ(run.at(spent).footY(), minFoot);
  // Standing still wins the bar back, one point per four frames.
  const TraceFrame& end = run.at(run.last());
  EXPECT_LT(end.integer("player.fatigue"), 300);
  EXPECT_FALSE(end.flag("player.moving"));

  // Footsteps at each turn of the walk cycle: every 20 frames walking (ten
  // frames per picture), every 8 running (four).
  expectStepSpacing(run, 3, 20);
  expectStepSpacing(run, 5, 8);
  // No guard, no event, no capture in this fixture.
  EXPECT_EQ(run.find([](const TraceFrame& f) {
    return f.scene() != "Title" && f.scene() != "Opening" &&
           f.scene() != "Play";
  }),
            0);
}

}  // namespace
