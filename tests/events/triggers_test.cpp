#include <gtest/gtest.h>

#include "event_fixture.h"

namespace {

using Triggers = EventStage;

TEST_F(Triggers, OnstLooksAtThePointFifteenPixelsIntoTheFootBox) {
  writeEvents("3,4,0,onst,sound(1)\n");
  const struct {
    int x, y;
    bool fires;
  } cases[] = {{81, 113, true},   {112, 144, true}, {80, 113, false},
               {113, 113, false}, {81, 112, false}, {81, 145, false}};
  for (const auto& c : cases) {
    place(c.x, c.y);
    PlayCounter counter;
    // A one-command script ends in the frame it starts, and fires again in
    // the next frame while the heroine stays on the tile.
    for (int repeat = 0; repeat < 2; ++repeat) {
      EXPECT_EQ(frame(), c.fires ? 2 : 0) << c.x << "," << c.y;
    }
    EXPECT_EQ(counter.count(sounds[GameSound::Door]), c.fires ? 2 : 0);
    EXPECT_EQ(running.event, -1);
  }
}

TEST_F(Triggers, ZonstFiresOncePerPress) {
  writeEvents("3,4,0,zonst,sound(1)\n");
  place(96, 128);
  const char* keys = "zzz.z.";
  // Only the frame in which Z goes down answers 2. Holding it gives 0, and a release is needed
  // before it fires again.
  const int answers[] = {2, 0, 0, 0, 2, 0};
  for (int i = 0; keys[i] != 0; ++i) {
    EXPECT_EQ(frame(keys[i] == 'z'), answers[i]) << "frame " << i;
  }
  place(0, 0);
  // Z was up in the last frame above, so this is a fresh press, and only the wrong tile keeps the
  // event from firing.
  EXPECT_EQ(frame(true), 0);
}

TEST_F(Triggers, ZfacestProbesTheTileNextToTheFacing) {
  // Each facing is tried on both sides of the pixel where the target tile changes. Facing Left, 70
  // + 26 = 96 lies on column 3 and the target is column 2; at 69 the probe is 95, on column 2, and
  // the target is column 1. Across the facing the usual 15 pixels count, so y 113 means row 4 and
  // x 81 column 3.
  const struct {
    Direction facing;
    int x, y, column, row;
    bool fires;
  } cases[] = {
      // Facing Left with x 70: the probe x 96 lies on column 3.
      {Direction::Left, 70, 113, 2, 4, true},
      {Direction::Left, 70, 113, 1, 4, false},
      {Direction::Left, 70, 113, 3, 4, false},
      {Direction::Left, 70, 113, 2, 3, false},
      {Direction::Left, 69, 113, 1, 4, true},
      {Direction::Right, 60, 113, 3, 4, true},
      {Direction::Right, 59, 113, 2, 4, true},
      {Direction::Right, 60, 113, 4, 4, false},
      {Direction::Up, 81, 70, 3, 2, true},
      {Direction::Up, 81, 69, 3, 1, true},
      {Direction::Up, 81, 70, 3, 1, false},
      {Direction::Down, 81, 60, 3, 3, true},
      {Direction::Down, 81, 59, 3, 2, true},
      {Direction::Down, 81, 60, 3, 4, false},
  };
  for (const auto& c : cases) {
    writeEvents(std::to_string(c.column) + "," + std::to_string(c.row) +
                ",0,zfacest,sound(1)\n");
    place(c.x, c.y, c.facing);
    // Lets go of the Z that the case before still held. Otherwise frame(true) below would be a
    // held key and not a press.
    frame(false);
    EXPECT_EQ(frame(false), 0) << "without Z";
    EXPECT_EQ(frame(true), c.fires ? 2 : 0)
        << directionName(c.facing) << " " << c.x << "," << c.y << " -> "
        << c.column << "," << c.row;
  }
}

TEST_F(Triggers, ModesRunHaltOrPassOver) {
  const struct {
    const char* name;
    const char* lines;
    bool noteflg;
    bool door;
    bool select;
  } cases[] = {
      {"halt whose conditions fail hides nothing",
       "3,4,1,noteflg,sound(1)\n3,4,0,onst,sound(2)\n", false, false, true},
      {"halt whose conditions hold hides the rest",
       "3,4,1,noteflg,sound(1)\n3,4,0,onst,sound(2)\n", true, false, false},
      {"mode 2 is passed over", "3,4,2,onst,sound(1)\n3,4,0,onst,sound(2)\n",
       false, false, true},
      {"the first event that holds decides",
       "3,4,0,!noteflg,sound(1)\n3,4,0,onst,sound(2)\n", false, true, false},
      {"a negated condition", "3,4,0,!noteflg,sound(1)\n3,4,0,onst,sound(2)\n",
       true, false, true},
  };
  place(96, 128);
  for (const auto& c : cases) {
    writeEvents(c.lines);
    flags.flags["noteflg"] = c.noteflg;
    PlayCounter counter;
    EXPECT_EQ(frame(), c.door || c.select ? 2 : 0) << c.name;
    EXPECT_EQ(counter.count(sounds[GameSound::Door]), c.door ? 1 : 0) << c.name;
    EXPECT_EQ(counter.count(sounds[GameSound::Select]), c.select ? 1 : 0)
        << c.name;
  }
}

// onst and zonst are worked out for each scan in a copy of the flags. Even in the frame where the
// event fires, the store itself must still hold false for both.
TEST_F(Triggers, TriggerValuesNeverReachTheLiveStore) {
  writeEvents("3,4,0,onst&zonst,sound(1)\n");
  place(96, 128);
  EXPECT_EQ(frame(true), 2);
  EXPECT_FALSE(flags.flags["onst"]);
  EXPECT_FALSE(flags.flags["zonst"]);
  // A value left in the live store is never read by the scan.
  flags.flags["onst"] = true;
  flags.flags["zonst"] = true;
  place(0, 0);
  EXPECT_EQ(frame(true), 0);
}

TEST_F(Triggers, UndeclaredConditionIsFatalWhereItStands) {
  writeEvents("3,4,0,onst&nosuch,sound(1)\n");
  place(0, 0);
  EXPECT_EQ(frame(), 0) << "onst fails first, so nosuch is not looked up";
  place(96, 128);
  try {
    frame();
    FAIL() << "accepted";
  } catch (const FatalThrown& e) {
    EXPECT_EQ(e.error.file, "e.csv");
    EXPECT_EQ(e.error.line, 2);
    // "3,4,0," takes 6 characters and "onst&" 5 more, so nosuch starts at column 12. The line is 2
    // because the fixture puts a header first.
    EXPECT_EQ(e.error.column, 12);
    EXPECT_NE(e.error.what.find("nosuch"), std::string::npos);
  }
}

// The scan finds each condition's flag by name once and keeps its entry:
// what it keeps must follow the store and the events as they change.
TEST_F(Triggers, FlagFoundOnceFollowsTheStoreAndTheEvents) {
  place(96, 128);
  // A name the frame loop's lookup adds after the events were read.
  writeEvents("3,4,0,lateflg,sound(1)\n");
  EXPECT_THROW(frame(), FatalThrown) << "not declared yet";
  readFlag(flags, "lateflg");
  EXPECT_EQ(frame(), 0);
  writeFlag(flags, "lateflg", true);
  EXPECT_EQ(frame(), 2) << "the added entry is the one kept";

  // Two events naming one flag both see the command that sets it.
  writeEvents("3,4,0,onst&!noteflg,noteflg(1)\n5,6,0,onst&noteflg,sound(1)\n");
  flags.flags["noteflg"] = false;
  EXPECT_EQ(frame(), 2);
  EXPECT_EQ(frame(), 0) << "the first event sees its own command";
  place(5 * 32, 6 * 32);
  PlayCounter counter;
  EXPECT_EQ(frame(), 2) << "the second event sees it too";
  EXPECT_EQ(counter.count(sounds[GameSound::Door]), 1);

  // A stage load refills the table in place: the same slot names another
  // flag.
  place(96, 128);
  flags.flags["aflg"] = true;
  flags.flags["bflg"] = false;
  writeEvents("3,4,0,aflg,sound(1)\n");
  EXPECT_EQ(frame(), 2);
  writeEvents("3,4,0,bflg,sound(1)\n");
  EXPECT_EQ(frame(), 0);

  // The store emptied and declared again under events that stay.
  writeEvents("3,4,0,aflg,sound(1)\n");
  EXPECT_EQ(frame(), 2);
  flags.flags.clear();
  flags.flags["onst"] = false;
  flags.flags["aflg"] = false;
  EXPECT_EQ(frame(), 0) << "the new entry, not the one cleared";
  flags.flags.clear();
  EXPECT_THROW(frame(), FatalThrown) << "no longer declared";
}

TEST_F(Triggers, EachStoreAnswersForItself) {
  writeEvents("3,4,0,noteflg,sound(1)\n");
  flags.flags["noteflg"] = true;
  FlagStore copy = flags;
  copy.flags["noteflg"] = false;
  FlagStore moved = flags;
  const EventRecord& event = events.events[0];
  for (int round = 0; round < 2; ++round) {
    EXPECT_TRUE(conditionsHold(event, flags, player));
    EXPECT_FALSE(conditionsHold(event, copy, player));
  }
  EXPECT_TRUE(conditionsHold(event, moved, player));
  FlagStore taken = std::move(moved);
  taken.flags["noteflg"] = false;
  EXPECT_FALSE(conditionsHold(event, taken, player))
      << "a moved store keeps its entries where they were";
}

}  // namespace
