// The game started twice in one process: the second start must not inherit
// anything from the first, even when the first ended in the middle of a
// message, a script and the rooftop cannon sequence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "first_stage.h"
#include "game.h"
#include "headless_fixture.h"
#include "replay_input.h"
#include "replay_run.h"
#include "small_school.h"
#include "sound_fixture.h"
#include "stage_table.h"
#include "trace.h"

namespace {

// The start and the opening's two empty messages; up onto an event whose
// script shows a three-line message and plays the cannon sequence, whose
// first (empty) message Z closes; the input ends in the cannonball's flight.
const char* const keys =
    "10\n"
    "2 Z\n3\n2 Z\n3\n2 Z\n5\n"
    "20 Up\n3\n2 Z\n3\n2 Z\n3\n2 Z\n"
    "30\n2 Z\n"
    "150\n";

std::vector<std::string> playTraced(const ReplayInput& input) {
  std::vector<std::string> lines;
  playReplay(input, [&lines](long long, const std::string& line) {
    lines.push_back(line);
  });
  return lines;
}

bool containsAll(const std::vector<std::string>& lines,
                 std::initializer_list<const char*> parts) {
  for (const char* part : parts) {
    bool found = false;
    for (const std::string& line : lines) {
      found = found || line.find(part) != std::string::npos;
    }
    if (!found) {
      return false;
    }
  }
  return true;
}

// Z pressed every other pair of passes through the title and the opening,
// then Up onto the event, then Z again through its message; one trace
// line per pass.
std::vector<std::string> playOn(GameObjects& game) {
  std::vector<std::string> lines;
  if (startGame(game)) {
    for (int pass = 0; pass < 300; ++pass) {
      bool walking = pass >= 40 && pass < 70;
      KeySetDown(Key::Z, !walking && pass % 4 < 2);
      KeySetDown(Key::Up, walking);
      if (!framePass(game)) {
        break;
      }
      lines.push_back(traceLine(game, TraceFrame{pass + 1, pass, {}}));
    }
  }
  KeySetDown(Key::Z, false);
  KeySetDown(Key::Up, false);
  endGame(game);
  return lines;
}

// The small school with an event two tiles above the start: a three-line
// message, the cannon sequence, the clear.
void writeScriptedSchool(const ScratchDir& dir) {
  writeSmallSchool(dir);
  dir.write(StageTable[firstStage.stageNumber].eventFile,
            "column,row,mode,conditions,commands\r\n"
            "15,34,0,onst,text(2),okuzyouevent(),gameclear(1)\r\n");
  dir.write("GameData\\TextData\\noteget.txt", "aaOne\r\naaTwo\r\naaThree\r\n");
}

// The objects of a game that ended inside a script and a message are
// started again: they must play as new ones do.
TEST(Restart, TheSameObjectsStartedAgainPlayAsNewOnes) {
  ensureHeadlessPlatform();
  ScratchDir dir;
  writeScriptedSchool(dir);
  SoundFiles sounds;
  GameObjects game;
  std::vector<std::string> first = playOn(game);
  ASSERT_TRUE(containsAll(first, {"\"message\":[2,", "\"runningEvent\":0"}))
      << "the first run reaches into the script and its message";
  ASSERT_NE(first.back().find("\"scene\":\"Play\""), std::string::npos);

  std::vector<std::string> second = playOn(game);
  ASSERT_EQ(second.size(), first.size());
  for (size_t i = 0; i < first.size(); ++i) {
    ASSERT_EQ(second[i], first[i]) << "pass " << i;
  }
}

TEST(Restart, ASecondStartPlaysFrameForFrameAsTheFirst) {
  ensureHeadlessPlatform();
  ScratchDir dir;
  writeScriptedSchool(dir);
  SoundFiles sounds;
  ReplayInput input;
  std::string error;
  ASSERT_TRUE(parseReplayInput(keys, input, error)) << error;

  std::vector<std::string> first = playTraced(input);
  ASSERT_TRUE(containsAll(
      first, {"\"message\":[2,1]", "\"runningEvent\":0", "\"taihou\""}))
      << "the first run reaches into the message, the script and the shot";
  ASSERT_NE(first.back().find("\"runningEvent\":0"), std::string::npos)
      << "the first run ends inside the script";

  std::vector<std::string> second = playTraced(input);
  ASSERT_EQ(second.size(), first.size());
  for (size_t i = 0; i < first.size(); ++i) {
    ASSERT_EQ(second[i], first[i]) << "frame " << i + 1;
  }
}

}  // namespace
