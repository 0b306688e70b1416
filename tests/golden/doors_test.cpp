// A door on 1F opened with Z while facing it, a classroom message of
// three-line pages whose script also sets a flag (moving the checkpoint),
// and stairs up to 2F stepped on.
// Expected trace: expected/doors.jsonl; NIGHTESCAPE_UPDATE_GOLDEN=1
// rewrites it (see golden_run.h).
#include <gtest/gtest.h>

#include "trace_rules.h"

namespace {

// One script sound(n),fadeout(),mapch(column/row/id),fadein(10) fired in
// frame `fire`: one command per frame, the fades one step per frame, the
// world held until the frame fadein completes. Returns that frame.
int expectStageChange(const GoldenRun& run, int fire, const char* sound,
                      int stage, int column, int row) {
  const TraceFrame& f = run.at(fire);
  EXPECT_EQ(f.list("sounds"), std::vector<std::string>{sound})
      << "frame " << fire;
  EXPECT_TRUE(f.flag("eventHold")) << "frame " << fire;
  EXPECT_EQ(f.brightness(), 130);
  const int scrollX = f.integer("scroll[0]"), scrollY = f.integer("scroll[1]");
  // fadeout(): 17 frames, 122 down to 2 in steps of 130 / 15 = 8, then 0.
  for (int i = 1; i <= 17; ++i) {
    const TraceFrame& out = run.at(fire + i);
    EXPECT_EQ(out.brightness(), i < 17 ? 130 - 8 * i : 0)
        << "fadeout frame " << i << " (frame " << fire + i << ")";
    EXPECT_EQ(out.integer("scroll[0]"), scrollX) << "frame " << fire + i;
    EXPECT_EQ(out.integer("scroll[1]"), scrollY) << "frame " << fire + i;
  }
  // mapch: the new stage with the heroine on the entry tile, the
  // checkpoint there, still dark.
  const TraceFrame& loaded = run.at(fire + 18);
  EXPECT_EQ(loaded.integer("stage"), stage) << "frame " << fire + 18;
  EXPECT_EQ(loaded.footX(), 32 * column);
  EXPECT_EQ(loaded.footY(), 32 * row);
  EXPECT_EQ(loaded.integer("checkpoint[0]"), stage);
  EXPECT_EQ(loaded.integer("checkpoint[1]"), column);
  EXPECT_EQ(loaded.integer("checkpoint[2]"), row);
  EXPECT_EQ(loaded.brightness(), 0);
  // fadein(10): 13, 26, ..., 130 in ten frames, completing in the 11th.
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(run.at(fire + 18 + i).brightness(), 13 * i)
        << "fadein frame " << i << " (frame " << fire + 18 + i << ")";
  }
  for (int n = fire; n <= fire + 28; ++n) {
    EXPECT_TRUE(run.at(n).flag("eventHold")) << "frame " << n;
    EXPECT_EQ(run.at(n).pass(), run.at(fire).pass() + (n - fire));
    EXPECT_EQ(run.at(n).text("music"), "play") << "frame " << n;
  }
  const int done = fire + 29;
  EXPECT_FALSE(run.at(done).flag("eventHold")) << "frame " << done;
  EXPECT_EQ(run.at(done).integer("runningEvent"), -1);
  EXPECT_EQ(run.at(done).brightness(), 130);
  return done;
}

TEST(GoldenDoors, MatchesItsTraceAndTheRules) {
  GoldenRun run = runGolden("doors", "doors");
  ASSERT_FALSE(run.frames.empty());
  int play = expectStartAndOpening(run);
  ASSERT_NE(play, 0);
  expectTimerRule(run);
  expectGuardSteps(run, 8);

  // The door fires only once she faces it from the tile below it.
  int door = run.find(
      [](const TraceFrame& f) { return f.contains("sounds", "door"); }, play);
  ASSERT_NE(door, 0);
  for (int n = play; n < door; ++n) {
    ASSERT_EQ(run.at(n).integer("runningEvent"), -1) << "frame " << n;
  }
  const TraceFrame& facing = run.at(door);
  EXPECT_EQ(facing.text("player.facing"), "Up");
  EXPECT_EQ(facing.footX(), 15 * 32);
  EXPECT_EQ(facing.footY(), 34 * 32);  // flush against the door's wall row
  EXPECT_EQ(facing.integer("stage"), 8);
  EXPECT_EQ(facing.integer("floor"), 1);
  int inClassroom = expectStageChange(run, door, "door", 2, 2, 7);
  EXPECT_EQ(run.at(inClassroom).integer("floor"), 2);
  EXPECT_EQ(run.at(inClassroom).count("guards"), 1);

  // The message tile: the text runs line by line, one Z each; the 'n' line
  // is passed over by itself in the frame after it is reached.
  int text = run.find([](const TraceFrame& f) { return !f.isNull("message"); },
                      inClassroom);
  ASSERT_NE(text, 0);
  EXPECT_EQ(run.at(text).integer("message[0]"), 1);
  EXPECT_EQ(run.at(text).integer("message[1]"), 0);
  int closed =
      run.find([](const TraceFrame& f) { return f.isNull("message"); }, text);
  ASSERT_NE(closed, 0);
  std::vector<int> shown;
  for (int n = text; n < closed; ++n) {
    int line = run.at(n).integer("message[1]");
    if (shown.empty() || shown.back() != line) {
      shown.push_back(line);
      bool pressed = n > text && line != 5;
      EXPECT_EQ(run.at(n).list("sounds"),
                pressed ? std::vector<std::string>{"select"}
                        : std::vector<std::string>{})
          << "frame " << n;
    }
    EXPECT_TRUE(run.at(n).flag("eventHold")) << "frame " << n;
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  for (int n = text; n <= closed; ++n) {
    EXPECT_EQ(run.pressed(n, Key::Z), run.at(n).contains("sounds", "select") ||
                                          run.at(n).contains("sounds", "ok"))
        << "frame " << n;
  }
  int reached4 = run.find(
      [](const TraceFrame& f) {
        return !f.isNull("message") && f.integer("message[1]") == 4;
      },
      text);
  EXPECT_EQ(run.at(reached4 + 1).integer("message[1]"), 5);
  EXPECT_EQ(run.at(closed).list("sounds"), std::vector<std::string>{"ok"});
  // The timer stood still from the frame after the text began to the frame
  // it closed.
  EXPECT_EQ(run.at(closed).timerFrames(), run.at(text).timerFrames());
  // roomflg(1) in the next frame: the flag, and the checkpoint on the tile
  // of her foot box's corner as last recorded; the script ends there and
  // the world moves in the same frame.
  const TraceFrame& flagged = run.at(closed + 1);
  EXPECT_TRUE(flagged.contains("flags", "roomflg"));
  EXPECT_FALSE(run.at(closed).contains("flags", "roomflg"));
  EXPECT_EQ(flagged.integer("checkpoint[0]"), 2);
  EXPECT_EQ(flagged.integer("checkpoint[1]"),
            run.at(text - 1).integer("player.x") / 32);
  EXPECT_EQ(flagged.integer("checkpoint[2]"),
            run.at(text - 1).integer("player.y") / 32);
  EXPECT_FALSE(flagged.flag("eventHold"));
  EXPECT_EQ(flagged.integer("runningEvent"), -1);
  // Standing on the tile again does not show it again: the flag is set.
  EXPECT_EQ(run.find(
                [](const TraceFrame& f) {
                  return f.integer("runningEvent") == 0 &&
                         f.integer("stage") == 2;
                },
                closed + 1),
            0);

  // The stairs on (9, 7) fire in the first frame whose trigger scan finds
  // the point 15 pixels into her box (as the last move recorded it) on the
  // tile, and take her to 2F.
  int stairs = run.find(
      [](const TraceFrame& f) { return f.contains("sounds", "stairs"); },
      closed);
  ASSERT_NE(stairs, 0);
  EXPECT_EQ((run.at(stairs - 1).integer("player.x") + 15) / 32, 9);
  EXPECT_NE((run.at(stairs - 2).integer("player.x") + 15) / 32, 9);
  int upstairs = expectStageChange(run, stairs, "stairs", 9, 5, 5);
  EXPECT_EQ(run.at(upstairs).integer("floor"), 2);
  EXPECT_EQ(run.at(upstairs).count("guards"), 0);
  EXPECT_TRUE(run.at(run.last()).contains("flags", "roomflg"));
}

}  // namespace
