/*
 * Plays event scripts frame by frame and checks what each command does and how long it takes. A
 * test writes one event, puts the heroine on its tile and calls frame(), which answers 1 while the
 * script goes on and 2 in the frame that ends it. Effects are read from the fixture's shared run
 * state, player, map and flags, and from counters of the sounds played. Because that state
 * outlives a script, loops over several cases reset the fields they compare. Where a script was
 * broken off, stopScript must come before the next one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "event_fixture.h"
#include "stage_table.h"

namespace {

class Script : public EventStage {
 protected:
  // An event under the heroine's feet that runs the given commands.
  void script(const std::string& commands) {
    writeEvents("0,0,0,onst&!gameclear," + commands + "\n");
    place(0, 0);
  }
};

struct FadeCase {
  const char* commands;
  int startBrightness;
  std::vector<int> brightness;  // after each frame; the last frame answers 2
};

TEST_F(Script, FadeTiming) {
  // A fadein(n) from 0 steps by 130 / n in whole numbers: 130 / 3 is 43, so 129 is reached in
  // three frames and the fourth stops at 130. When the steps land exactly on the target, one more
  // frame is needed to end. A fadeout steps by a fifteenth of the starting brightness, 130 / 15 =
  // 8 and 45 / 15 = 3. From 14 that gives 0, so it ends at once, and the 9 in its brackets changes
  // nothing.
  const FadeCase cases[] = {
      {"fadein(10)", 0, {13, 26, 39, 52, 65, 78, 91, 104, 117, 130, 130}},
      {"fadein(3)", 0, {43, 86, 129, 130}},
      {"fadeout()",
       130,
       {122, 114, 106, 98, 90, 82, 74, 66, 58, 50, 42, 34, 26, 18, 10, 2, 0}},
      {"fadeout()",
       45,
       {42, 39, 36, 33, 30, 27, 24, 21, 18, 15, 12, 9, 6, 3, 0, 0}},
      // Steps of 0 would never end: the fades end at once at their target.
      {"fadein(0)", 0, {130}},
      {"fadein(131)", 40, {130}},
      {"fadein(-5)", 40, {130}},
      {"fadeout(9)", 14, {0}},
      {"fadeout()", 0, {0}},
  };
  for (const FadeCase& c : cases) {
    script(c.commands);
    run.brightness = c.startBrightness;
    run.fadeStep = 0;
    // The loop must stop at the frame that answers 2. The heroine still stands on the tile, so
    // another frame would start the same event again.
    for (size_t i = 0; i < c.brightness.size(); ++i) {
      int answer = frame();
      EXPECT_EQ(run.brightness, c.brightness[i])
          << c.commands << " frame " << i + 1;
      bool last = i + 1 == c.brightness.size();
      EXPECT_EQ(answer, last ? 2 : 1) << c.commands << " frame " << i + 1;
    }
    stopScript(running);
    EXPECT_EQ(run.fadeStep, 0) << c.commands;
  }
}

TEST_F(Script, FadeinByOneStepsTheWholeWayInOneHundredThirtyOneFrames) {
  script("fadein(130)");
  run.brightness = 0;
  // The count starts at 1 to include the frame that ends the loop: 130 steps of 1 reach full
  // brightness, and one more frame answers 2.
  int frames = 1;
  while (frame() == 1) {
    ++frames;
  }
  EXPECT_EQ(frames, 131);
  EXPECT_EQ(run.brightness, 130);
}

TEST_F(Script, InstantCommandsTakeOneFrameEach) {
  // sound(9) and playermove(7) are outside the values that do something. They still use up a frame
  // each, but play nothing and leave her facing Left.
  script("sound(1),playermove(0),sound(9),playermove(7)");
  PlayCounter counter;
  EXPECT_EQ(frame(), 1);
  EXPECT_EQ(counter.count(sounds[GameSound::Door]), 1);
  EXPECT_EQ(frame(), 1);
  EXPECT_EQ(player.facing, Direction::Left);
  EXPECT_EQ(frame(), 1);
  EXPECT_EQ(frame(), 2);
  EXPECT_EQ(player.facing, Direction::Left);
  EXPECT_EQ(counter.total(), 1);
  EXPECT_EQ(running.event, -1);
}

TEST_F(Script, TextAfterAFlagCommandTakesTheFirstArgumentList) {
  dir.write("m.txt", "aaOne\r\nabTwo\r\n");
  readMessageFile(messages.table, 2, "m.txt");
  // Flag commands take no entry in the argument lists, so text reads list 0, the 2, although it is
  // the second command.
  script("noteflg(1),text(2),sound(1)");
  PlayCounter counter;
  EXPECT_EQ(frame(), 1);
  EXPECT_TRUE(flags.flags["noteflg"]);
  // One character is one frame, z meaning the key is pressed. The press at i = 2 leaves the
  // message up, and the one at i = 4 closes it and lets the timer run again. Closing still answers
  // 1 because sound(1) is waiting.
  const char* keys = "..z.z";
  for (int i = 0; keys[i] != 0; ++i) {
    EXPECT_EQ(frame(keys[i] == 'z'), 1) << "frame " << i;
    EXPECT_EQ(run.timerStopped, i < 4) << "frame " << i;
  }
  EXPECT_EQ(counter.count(sounds[GameSound::Select]), 1);
  EXPECT_EQ(counter.count(sounds[GameSound::Ok]), 1);
  EXPECT_EQ(frame(), 2);
  EXPECT_EQ(counter.count(sounds[GameSound::Door]), 1);
}

TEST_F(Script, TextOutsideTheMessageTableShowsNothing) {
  for (const char* commands : {"text(15)", "text(-1)"}) {
    script(commands);
    EXPECT_EQ(frame(), 2) << commands;
    EXPECT_FALSE(run.timerStopped) << commands;
  }
  // text(0) also ends in its first frame but leaves the timer stopped. It comes last because a
  // stopped timer would spoil the checks in the loop above.
  script("text(0)");
  EXPECT_EQ(frame(), 2);
  EXPECT_TRUE(run.timerStopped);
}

TEST_F(Script, FlagCommandsMoveTheCheckpointExceptTheRiddleFlags) {
  const struct {
    const char* flag;
    bool moves;
  } cases[] = {{"noteflg", true}, {"NazoNflg", false}, {"NazoDflg", false}};
  for (const auto& c : cases) {
    // Without this reset the checkpoint moved by noteflg would still be there when the riddle
    // flags are checked.
    run.checkpoint = Checkpoint{};
    writeEvents(std::string("3,6,0,onst,") + c.flag + "(1)," + c.flag +
                "(0)\n");
    // The tile is found 15 pixels in from her position: (100 + 15) / 32 is column 3 and (200 + 15)
    // / 32 is row 6, the event's tile and the checkpoint expected below.
    place(100, 200);
    EXPECT_EQ(frame(), 1);
    EXPECT_TRUE(flags.flags[c.flag]);
    EXPECT_EQ(frame(), 2);
    EXPECT_FALSE(flags.flags[c.flag]) << "any value but 1 sets false";
    Checkpoint expected = c.moves ? Checkpoint{9, 3, 6} : Checkpoint{};
    EXPECT_EQ(run.checkpoint.stageNumber, expected.stageNumber) << c.flag;
    EXPECT_EQ(run.checkpoint.column, expected.column) << c.flag;
    EXPECT_EQ(run.checkpoint.row, expected.row) << c.flag;
  }
}

TEST_F(Script, MapchMidScriptGoesOnFromTheScriptsCopy) {
  int stage = stageOfMapId(7);
  // The test writes a map and an event file for this stage but no guard file, so the stage must
  // not name one.
  ASSERT_EQ(StageTable[stage].guardFile, nullptr);
  dir.write(StageTable[stage].mapFile, "0,0,0\n0,0,0\n0,0,0\n0,0,0\n");
  dir.write(StageTable[stage].eventFile, "h\n9,9,0,onst,text(1)\n");
  // The mapch arguments are column, row and map id. Tile 2/3 is the last corner of the 3 x 4 map
  // written above. The change replaces the events table, so the two commands after it can no
  // longer come from there.
  script("sound(1),mapch(2/3/7),playermove(0),sound(2)");
  PlayCounter counter;
  EXPECT_EQ(frame(), 1);
  EXPECT_EQ(frame(), 1);
  EXPECT_EQ(map->stageNumber, stage);
  ASSERT_EQ(events.events.size(), 1u);
  EXPECT_EQ(events.events[0].column, 9);
  EXPECT_EQ(run.checkpoint.stageNumber, stage);
  EXPECT_EQ(run.checkpoint.column, 2);
  EXPECT_EQ(run.checkpoint.row, 3);
  EXPECT_EQ(frame(), 1);
  EXPECT_EQ(player.facing, Direction::Left);
  EXPECT_EQ(frame(), 2);
  EXPECT_EQ(counter.count(sounds[GameSound::Door]), 1);
  EXPECT_EQ(counter.count(sounds[GameSound::Select]), 1);
}

TEST_F(Script, BadCommandsAreFatalWhenTheyRun) {
  const struct {
    const char* commands;
    const char* what;
  } cases[] = {{"sound(1),mapch(1/2)", "three arguments"},
               {"sound(1),mapch(1/2/16)", "map id 16"},
               {"sound(1),mapch(1/2/-1)", "map id -1"},
               // A word no command has and no declaration names: a typo.
               {"sound(1),fadeot(1)", "unknown command \"fadeot\""}};
  for (const auto& c : cases) {
    script(c.commands);
    // The first frame plays sound(1) without complaint, which shows that a bad command is reported
    // when its turn comes and not when the file is read.
    EXPECT_EQ(frame(), 1);
    try {
      frame();
      ADD_FAILURE() << c.commands << ": accepted";
    } catch (const FatalThrown& e) {
      EXPECT_EQ(e.error.file, "e.csv");
      EXPECT_EQ(e.error.line, 2);
      EXPECT_EQ(e.error.column, 32) << c.commands;
      EXPECT_NE(e.error.what.find(c.what), std::string::npos) << e.error.what;
    }
    // The error leaves the script in the middle of its run, so it is stopped here before the next
    // case writes its own.
    stopScript(running);
  }
}

// The entry tile must lie on the map it enters: a tile far outside it would
// overflow the scroll, one just past its edge leaves her in the void.
TEST_F(Script, MapChangeOntoATileOutsideItsMapIsFatal) {
  const StageRow& target = StageTable[stageOfMapId(2)];
  dir.write(target.mapFile, "2,2,2\n2,2,2\n");  // 3 x 2 tiles
  dir.write(target.eventFile, "x,y,mode,conditions,commands\n");
  dir.write(target.guardFile, "");
  // On a map of 3 x 2 tiles the columns are 0 to 2 and the rows 0 to 1, so 3/0 and 0/2 are each
  // one past an edge. At 32 pixels a tile, column 99999999 would lie at 3199999968, more than a
  // 32-bit int holds.
  for (const char* commands :
       {"sound(1),mapch(99999999/-99999999/2)", "sound(1),mapch(-1/0/2)",
        "sound(1),mapch(3/0/2)", "sound(1),mapch(0/2/2)"}) {
    script(commands);
    EXPECT_EQ(frame(), 1);
    try {
      frame();
      ADD_FAILURE() << commands << ": accepted";
    } catch (const FatalThrown& e) {
      EXPECT_EQ(e.error.file, "e.csv");
      EXPECT_EQ(e.error.line, 2);
      EXPECT_EQ(e.error.column, 32) << commands;
      EXPECT_NE(e.error.what.find("outside the map of stagef1p"),
                std::string::npos)
          << e.error.what;
    }
    stopScript(running);
  }
  script("sound(1),mapch(2/1/2)");
  EXPECT_EQ(frame(), 1);
  EXPECT_EQ(frame(), 2) << "the far corner tile is on the map";
  EXPECT_EQ(map->stageNumber, stageOfMapId(2));
}

TEST_F(Script, StoppedScriptDoesNotLeakIntoTheNext) {
  script("fadein(10),sound(1)");
  run.brightness = 0;
  EXPECT_EQ(frame(), 1);
  EXPECT_EQ(frame(), 1);
  // The play scene is left (the clear) while the fade runs.
  stopScript(running);
  // Had the old script survived, this frame would go on with its fade and later play Door. Ending
  // in one frame with just Select shows that neither the fade nor its next command was kept.
  script("sound(2)");
  PlayCounter counter;
  EXPECT_EQ(frame(), 2);
  EXPECT_EQ(counter.count(sounds[GameSound::Select]), 1);
  EXPECT_EQ(counter.count(sounds[GameSound::Door]), 0);
}

TEST_F(Script, FinaleCommandPlaysTheCannonSequenceWithoutTheWorld) {
  script("okuzyouevent(),gameclear(1)");
  run.brightness = 130;
  DrawRecorder recorder;
  EXPECT_EQ(frame(), 1);
  EXPECT_EQ(cannon.cannonStep, 0);
  // The sequence darkens by 6 in its first frame, where a plain fadeout() from 130 would take 8.
  EXPECT_EQ(run.brightness, 124);
  EXPECT_TRUE(recorder.calls.empty());
}

}  // namespace
