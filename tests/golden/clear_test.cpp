// Two cleared runs on one floor: the note moves the checkpoint, a capture
// and a continue there, the way out sets gameclear; the result screen's
// steps, the rank-in, the name entry (a comma and a Backspace typed), the
// ranking and the title. The second run has no game over: its bonus takes
// the clear time down to 0:00:00. Both times land in Data/rank.dat.
// Expected trace: expected/clear.jsonl; NIGHTESCAPE_UPDATE_GOLDEN=1
// rewrites it (see golden_run.h).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "trace_rules.h"

namespace {

struct Row {
  std::string name;
  int time;
};

int clearSeconds(const TraceFrame& f) {
  return f.integer("timer[0]") * 3600 + f.integer("timer[1]") * 60 +
         f.integer("timer[2]");
}

// The ranking as the rules insert into it: the first row that is empty or
// slower takes the new time; an equal time stands below.
void insert(std::vector<Row>& rows, const Row& row) {
  size_t place = 0;
  while (place < rows.size() && rows[place].time != -1 &&
         rows[place].time <= row.time) {
    ++place;
  }
  rows.insert(rows.begin() + std::min(place, size_t{9}), row);
  rows.resize(10);
}

// The result screen after the clear in frame `clear`: Z counts only from
// step 4, that is from the 201st frame after the clear (four steps of 50
// frames); the rank-in lasts 61 frames, then the name entry opens.
// Returns the first NameEntry frame.
int expectResultScreen(const GoldenRun& run, int clear) {
  int taken = 0;
  for (int n = clear + 1; n <= run.last() && taken == 0; ++n) {
    EXPECT_EQ(run.at(n).scene(), "Result") << "frame " << n;
    EXPECT_EQ(run.at(n).text("music"), "result") << "frame " << n;
    bool item = run.at(n).contains("sounds", "item");
    if (run.pressed(n, Key::Z)) {
      EXPECT_EQ(item, n - clear >= 201)
          << "Z in frame " << n << ", " << n - clear << " after the clear";
    } else {
      EXPECT_FALSE(item) << "frame " << n;
    }
    if (item) {
      taken = n;
    }
  }
  if (taken == 0) {
    ADD_FAILURE() << "Z was never taken after the clear in frame " << clear;
    return 0;
  }
  for (int n = taken + 1; n < taken + 61; ++n) {
    EXPECT_EQ(run.at(n).scene(), "Result") << "rank-in frame " << n;
  }
  EXPECT_EQ(run.at(taken + 61).scene(), "NameEntry");
  return taken + 61;
}

// After Return: the ranking with the title music of a fresh run; Z goes
// to the title and starts the music again. Returns the Title frame.
int expectRankingAndTitle(const GoldenRun& run, int entry) {
  int ranking = run.find(
      [](const TraceFrame& f) { return f.scene() == "Ranking"; }, entry);
  if (ranking == 0) {
    ADD_FAILURE() << "no Ranking after the name entry of frame " << entry;
    return 0;
  }
  const TraceFrame& r = run.at(ranking);
  EXPECT_EQ(r.list("sounds"), (std::vector<std::string>{"ok", "op"}));
  EXPECT_EQ(r.text("music"), "op");
  EXPECT_EQ(r.timerFrames(), 0);
  EXPECT_EQ(r.count("flags"), 0);
  EXPECT_EQ(r.integer("gameOverCount"), 0);
  int title = run.find([](const TraceFrame& f) { return f.scene() == "Title"; },
                       ranking);
  if (title == 0) {
    ADD_FAILURE() << "no Title after the ranking of frame " << ranking;
    return 0;
  }
  EXPECT_TRUE(run.pressed(title, Key::Z));
  EXPECT_EQ(run.at(title).list("sounds"), std::vector<std::string>{"op"});
  return title;
}

TEST(GoldenClear, MatchesItsTraceAndTheRules) {
  GoldenRun run = runGolden("clear", "clear");
  ASSERT_FALSE(run.frames.empty());
  int play = expectStartAndOpening(run);
  ASSERT_NE(play, 0);
  expectTimerRule(run);
  expectStaminaRule(run);
  expectSquarePatrol(run);

  // The note: its message, the item sound, then the flag, which moves the
  // checkpoint onto her tile.
  int note = run.find(
      [](const TraceFrame& f) { return f.contains("flags", "noteflg"); }, play);
  ASSERT_NE(note, 0);
  EXPECT_EQ(run.at(note - 1).list("sounds"), std::vector<std::string>{"item"});
  EXPECT_EQ(run.at(note - 2).list("sounds"), std::vector<std::string>{"ok"});
  const TraceFrame& noted = run.at(note);
  const int column = run.at(note - 1).integer("player.x") / 32;
  const int row = run.at(note - 1).integer("player.y") / 32;
  EXPECT_EQ(column, 15);
  EXPECT_EQ(row, 34);
  EXPECT_EQ(noted.integer("checkpoint[1]"), column);
  EXPECT_EQ(noted.integer("checkpoint[2]"), row);

  // Caught, and continued on the note's tile with the note still taken.
  int caught = run.find(
      [](const TraceFrame& f) { return f.contains("sounds", "detected"); },
      note);
  ASSERT_NE(caught, 0);
  int gameOver = expectGameOverFades(run, caught);
  int press = run.find(
      [](const TraceFrame& f) { return f.contains("sounds", "ok"); }, gameOver);
  ASSERT_NE(press, 0);
  int resumed = expectContinueFades(run, press, 150);
  EXPECT_EQ(run.at(resumed).footY(), 34 * 32);
  EXPECT_TRUE(run.at(resumed).contains("flags", "noteflg"));
  EXPECT_EQ(run.at(resumed).integer("gameOverCount"), 1);

  // The first clear: one game over adds ten seconds.
  int clear = run.find(
      [](const TraceFrame& f) { return f.scene() == "Result"; }, resumed);
  ASSERT_NE(clear, 0);
  const TraceFrame& cleared = run.at(clear);
  EXPECT_EQ(cleared.list("sounds"), std::vector<std::string>{"result"});
  EXPECT_TRUE(cleared.contains("flags", "gameclear"));
  EXPECT_EQ(cleared.timerFrames(), run.at(clear - 1).timerFrames() + 1 + 600);
  const int first = clearSeconds(cleared);
  EXPECT_EQ(first, 11);  // as fast as two times already ranked
  int entry = expectResultScreen(run, clear);
  ASSERT_NE(entry, 0);
  int title = expectRankingAndTitle(run, entry);
  ASSERT_NE(title, 0);

  // The second run: no game over, so thirty seconds come off, down to
  // 0 h 0 min 0 s; the frames stay.
  int play2 = expectStartAndOpening(run, title);
  ASSERT_NE(play2, 0);
  int clear2 = run.find(
      [](const TraceFrame& f) { return f.scene() == "Result"; }, play2);
  ASSERT_NE(clear2, 0);
  const TraceFrame& before = run.at(clear2 - 1);
  ASSERT_LT(before.timerFrames() + 1, 30 * 60);
  EXPECT_EQ(clearSeconds(run.at(clear2)), 0);
  EXPECT_EQ(run.at(clear2).integer("timer[3]"),
            (before.integer("timer[3]") + 1) % 60);
  int entry2 = expectResultScreen(run, clear2);
  ASSERT_NE(entry2, 0);
  EXPECT_NE(expectRankingAndTitle(run, entry2), 0);

  // The ranking file: the fixture's four rows (LF line ends), the two new
  // times inserted by the rules, ten lines written with CR LF.
  std::vector<Row> rows = {{"Aki", 8}, {"Bo", 11}, {"Cy", 11}, {"Dee", 95}};
  rows.resize(10, Row{"", -1});
  insert(rows, {"Tsumugi", first});  // "Tsum,ugx" Backspace "i"
  insert(rows, {"ABCDEFGHIJ", 0});   // the eleventh letter is dropped
  std::string expected;
  for (const Row& r : rows) {
    expected += r.name + "," + std::to_string(r.time) + "\r\n";
  }
  std::ifstream in(run.dir->path() + "/Data/rank.dat", std::ios::binary);
  std::stringstream written;
  written << in.rdbuf();
  EXPECT_EQ(written.str(), expected);
}

}  // namespace
