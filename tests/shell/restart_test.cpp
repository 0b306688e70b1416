// The game started twice in one process: the second start must not inherit
// anything from the first, even when the first ended in the middle of a
// message, a script and the rooftop cannon sequence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless_fixture.h"
#include "replay_input.h"
#include "replay_run.h"
#include "small_school.h"
#include "sound_fixture.h"
#include "stage_loading.h"
#include "stage_table.h"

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

TEST(Restart, ASecondStartPlaysFrameForFrameAsTheFirst) {
  ensureHeadlessPlatform();
  ScratchDir dir;
  writeSmallSchool(dir);
  SoundFiles sounds;
  dir.write(StageTable[firstStage].eventFile,
            "column,row,mode,conditions,commands\r\n"
            "15,34,0,onst,text(2),okuzyouevent(),gameclear(1)\r\n");
  dir.write("GameData\\TextData\\noteget.txt", "aaOne\r\naaTwo\r\naaThree\r\n");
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
