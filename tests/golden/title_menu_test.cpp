// The title menu: the cursor stops at Start and Exit, Up acts before Down
// in one frame, the ranking opens with the result music and returns to a
// title whose music starts again with the cursor where it was, and Exit
// ends the game without another frame.
// Expected trace: expected/title_menu.jsonl; NIGHTESCAPE_UPDATE_GOLDEN=1
// rewrites it (see golden_run.h).
#include <gtest/gtest.h>

#include "trace_rules.h"

namespace {

TEST(GoldenTitleMenu, MatchesItsTraceAndTheRules) {
  GoldenRun run = runGolden("walk", "title_menu");
  ASSERT_FALSE(run.frames.empty());
  // The title music starts with the first frame after the loading one.
  EXPECT_EQ(run.at(2).list("sounds"), std::vector<std::string>{"op"});
  int cursor = 1;
  for (int n = 3; n <= run.last(); ++n) {
    const TraceFrame& before = run.at(n - 1);
    const TraceFrame& now = run.at(n);
    std::vector<std::string> sounds;
    if (before.scene() == "Ranking") {
      bool back = run.pressed(n, Key::Z);
      EXPECT_EQ(now.scene(), back ? "Title" : "Ranking") << "frame " << n;
      EXPECT_EQ(now.text("music"), back ? "op" : "result") << "frame " << n;
      EXPECT_EQ(now.list("sounds"), back ? std::vector<std::string>{"op"}
                                         : std::vector<std::string>{})
          << "frame " << n;
      continue;
    }
    ASSERT_EQ(before.scene(), "Title") << "frame " << n;
    if (run.pressed(n, Key::Up) && cursor > 1) {
      --cursor;
      sounds.push_back("select");
    }
    if (run.pressed(n, Key::Down) && cursor < 4) {
      ++cursor;
      sounds.push_back("select");
    }
    bool opens = run.pressed(n, Key::Z);
    if (opens) {
      // The script chooses only Ranking within the trace.
      EXPECT_EQ(cursor, 2) << "frame " << n;
      sounds.push_back("ok");
      sounds.push_back("result");
    }
    EXPECT_EQ(now.list("sounds"), sounds) << "frame " << n;
    EXPECT_EQ(now.scene(), opens ? "Ranking" : "Title") << "frame " << n;
  }
  // Z on Exit, in the frame after the last one traced: Exit leaves the
  // frame loop before that frame is presented.
  EXPECT_EQ(cursor, 4);
  EXPECT_TRUE(run.pressed(run.last() + 1, Key::Z));
  EXPECT_GT(static_cast<int>(run.steps.size()), run.last() + 1);
}

}  // namespace
