#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "tool_fixture.h"

namespace {

const char* const startAndWalk =
    "# the loading frame and a few title frames\n"
    "4\n"
    "2 Z\n"  // Start
    "2\n"
    "2 Z\n"  // the first opening message (empty here: one Z closes it)
    "2\n"
    "2 Z\n"  // the second one
    "4\n"
    "20 Right\n";

std::string replay(const ScratchDir& dir, const std::string& script,
                   const std::string& trace, RunResult* result = nullptr) {
  dir.write("input.txt", script);
  RunResult r = runCommand(std::string(REPLAY_BINARY) + " --dir " + dir.path() +
                           " --trace " + dir.path() + "/" + trace + " " +
                           dir.path() + "/input.txt");
  if (result != nullptr) {
    *result = r;
  }
  return readFile(dir.path() + "/" + trace);
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    out.push_back(line);
  }
  return out;
}

int intAfter(const std::string& line, const std::string& key) {
  size_t at = line.find(key);
  return at == std::string::npos ? -1 : std::stoi(line.substr(at + key.size()));
}

TEST(Replay, TheSameScriptGivesTheSameTraceByteForByte) {
  ScratchDir dir;
  writeSmallSchool(dir);
  std::string first = replay(dir, startAndWalk, "a.jsonl");
  std::string second = replay(dir, startAndWalk, "b.jsonl");
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, second);
}

TEST(Replay, AScriptFromTheTitleIntoPlayMovesTheHeroine) {
  ScratchDir dir;
  writeSmallSchool(dir);
  RunResult result;
  std::vector<std::string> trace =
      lines(replay(dir, startAndWalk, "trace.jsonl", &result));
  EXPECT_EQ(result.status, 0) << result.err;
  // One line per presented frame: the loading frame and every scripted one.
  ASSERT_EQ(trace.size(), 38u);
  EXPECT_NE(trace.front().find("\"frame\":1,"), std::string::npos);
  EXPECT_NE(trace[3].find("\"scene\":\"Title\""), std::string::npos);
  EXPECT_NE(trace[4].find("\"scene\":\"Opening\""), std::string::npos);
  const std::string& last = trace.back();
  EXPECT_NE(last.find("\"scene\":\"Play\""), std::string::npos) << last;
  EXPECT_NE(last.find("\"facing\":\"Right\""), std::string::npos) << last;
  EXPECT_GT(intAfter(last, "\"player\":{\"x\":"), 480) << last;
  EXPECT_EQ(intAfter(last, "\"y\":"), 1152) << last;
}

TEST(Replay, AMalformedMapStopsWithItsFileNamed) {
  ScratchDir dir;
  writeSmallSchool(dir);
  dir.write("GameData\\MapData\\stagef1p.csv", "1,2,1234567890a\n");
  RunResult result;
  replay(dir, "10\n", "trace.jsonl", &result);
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("stagef1p.csv:1:"), std::string::npos)
      << result.err;
}

TEST(Replay, ABadScriptLineIsRejectedWithItsNumber) {
  ScratchDir dir;
  writeSmallSchool(dir);
  RunResult result;
  replay(dir, "4\n2 Z\n3 Jump\n", "trace.jsonl", &result);
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.err.find("line 3"), std::string::npos) << result.err;
}

TEST(Replay, AHeldBackspaceTakesFramesOfTheScriptWhileTheGameWaits) {
  ScratchDir dir;
  writeSmallSchool(dir);
  // The first play frame clears the run, so the name entry comes quickly.
  dir.write(
      "GameData\\EventData\\stagef1p_event.csv",
      "column,row,mode,conditions,commands\r\n15,36,0,onst,gameclear(1)\r\n");
  const char* const script =
      "4\n2 Z\n2\n2 Z\n2\n2 Z\n3\n"  // title, opening, the clear
      "210\n2 Z\n80\n"               // result steps and the rank-in
      "type ab\n3\n"
      "type \\b\n10 Backspace\n5\n"  // one press removes one letter
      "type \\r\n5\n";
  RunResult result;
  std::vector<std::string> trace =
      lines(replay(dir, script, "trace.jsonl", &result));
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(readFile(dir.path() + "/Data/rank.dat").substr(0, 5), "a,0\r\n");
  // The frames that went by while the game waited (nine more with the key
  // held, one in which it is seen up) were not presented.
  const size_t scripted =
      4 + 2 + 2 + 2 + 2 + 2 + 3 + 210 + 2 + 80 + 3 + 10 + 5 + 5;
  EXPECT_EQ(trace.size(), scripted - 10);
  EXPECT_NE(trace.back().find("\"scene\":\"Ranking\""), std::string::npos)
      << trace.back();
}

// A recording marks the steps its waits took; a replay that meets one at
// the other kind of moment says where the run left the recorded one.
TEST(Replay, ARecordingsWaitsThatComeAtFramesAreTold) {
  ScratchDir dir;
  writeSmallSchool(dir);
  dir.write(
      "GameData\\EventData\\stagef1p_event.csv",
      "column,row,mode,conditions,commands\r\n15,36,0,onst,gameclear(1)\r\n");
  const std::string toTheName =
      "4\n2 Z\n2\n2 Z\n2\n2 Z\n3\n210\n2 Z\n80\ntype ab\n3\ntype \\b\n";
  struct Case {
    const char* backspace;
    const char* told;  // empty: nothing
  };
  const Case cases[] = {
      {"1 Backspace\nwait 9 Backspace\nwait 1\n4\n", ""},
      {"wait 10 Backspace\nwait 1\n4\n",
       "step 313 was recorded at a wait inside a frame but came at a "
       "presented frame"},
      {"1 Backspace\nwait 8 Backspace\n6\n",
       "step 322 was recorded at a presented frame but came at a wait"},
  };
  for (const Case& c : cases) {
    RunResult result;
    replay(dir, toTheName + c.backspace + "type \\r\n5\n", "trace.jsonl",
           &result);
    EXPECT_EQ(result.status, 0) << result.err;
    if (*c.told == '\0') {
      EXPECT_EQ(result.err, "") << c.backspace;
    } else {
      EXPECT_NE(result.err.find(c.told), std::string::npos)
          << c.backspace << ": " << result.err;
    }
  }
}

std::string quoted(const std::string& path) { return "'" + path + "'"; }

RunResult replayCommand(const std::string& before, const std::string& args) {
  return runCommand(before + " " + REPLAY_BINARY + " " + args);
}

// A script is read as the game reads its data: a regular file of at most
// 16 MiB, opened without waiting for a pipe, and every count bounded before
// a frame is played. A few bytes that ask for too much, a file that never
// ends and a pipe nobody writes each give one line and status 2 at once.
TEST(Replay, AScriptIsBoundedBeforeAFrameIsPlayed) {
  ScratchDir dir;
  writeSmallSchool(dir);
  ASSERT_EQ(mkfifo((dir.path() + "/pipe.txt").c_str(), 0600), 0);
  dir.write("huge.txt", "");
  ASSERT_EQ(truncate((dir.path() + "/huge.txt").c_str(), (16 << 20) + 1), 0);
  std::string elevenHours;
  for (int i = 0; i < 11; ++i) {
    elevenHours += "216000 Right\n";
  }
  dir.write("eleven.txt", elevenHours);
  struct Case {
    std::string script;
    const char* said;
  };
  const Case cases[] = {
      {std::string(TOOL_RUNS_DIR) + "/replay_three_long_holds.txt",
       "replay_three_long_holds.txt:line 1: 9999999 frames in one line"},
      {dir.path() + "/eleven.txt",
       "eleven.txt:line 11: the script holds more than the 2160000 frames"},
      {"/dev/zero", "cannot read /dev/zero: not a regular file"},
      {dir.path() + "/pipe.txt", "pipe.txt: not a regular file"},
      {dir.path() + "/huge.txt", "huge.txt: larger than 16 MiB"},
      {dir.path() + "/none.txt", "none.txt: No such file or directory"},
  };
  for (const Case& c : cases) {
    RunResult r = replayCommand("timeout 60",
                                "--dir " + dir.path() + " " + quoted(c.script));
    EXPECT_EQ(r.status, 2) << c.script << ": " << r.err;
    // One line, and the usage after a command line that cannot be had.
    size_t end = r.err.find('\n');
    EXPECT_NE(r.err.substr(0, end).find(c.said), std::string::npos) << r.err;
    std::string rest = r.err.substr(end + 1);
    EXPECT_TRUE(rest.empty() || rest.rfind("usage:", 0) == 0) << r.err;
  }
}

long long sizeOf(const std::string& path) {
  struct stat about {};
  return stat(path.c_str(), &about) == 0 ? about.st_size : -1;
}

// A trace or a picture that cannot be written whole is never taken for
// one: what is no regular file is refused before the run, and a write that
// fails (a file size limit stands in for a full disk: with its signal
// ignored every write past it fails as on a full disk) stops the run with
// one line naming the file and status 1.
TEST(Replay, AnOutputThatCannotBeWrittenIsToldWithItsStatus) {
  ScratchDir dir;
  writeSmallSchool(dir);
  dir.write("input.txt", startAndWalk);
  ASSERT_EQ(mkfifo((dir.path() + "/pipe.jsonl").c_str(), 0600), 0);
  const std::string input = dir.path() + "/input.txt";
  const std::string out = dir.path() + "/out";
  // dash counts the limit in blocks of 512 bytes; stderr stays below it.
  const std::string full = "ulimit -f 2; trap '' XFSZ;";
  struct Case {
    std::string before;
    std::string args;
    int status;
    std::string said;
  };
  const Case cases[] = {
      {"timeout 60", "--trace " + dir.path() + "/pipe.jsonl", 2,
       "nightescape-replay: cannot write " + dir.path() +
           "/pipe.jsonl: not a regular file"},
      {"", "--trace /dev/full", 2,
       "nightescape-replay: cannot write /dev/full: not a regular file"},
      {"", "--shot 3:/dev/full", 1,
       "nightescape-replay: cannot write /dev/full: not a regular file"},
      {full, "--trace " + out, 1,
       "nightescape-replay: cannot write " + out + ": File too large"},
      {full, "--shot 5:" + out, 1,
       "nightescape-replay: cannot write " + out + ": File too large"},
      {"", "--shot 9999:" + out, 1,
       "nightescape-replay: cannot write " + out +
           ": the run ended at frame 38, before frame 9999"},
  };
  for (const Case& c : cases) {
    unlink(out.c_str());
    RunResult r = replayCommand(
        c.before, "--dir " + dir.path() + " " + c.args + " " + input);
    EXPECT_EQ(r.status, c.status) << c.args << ": " << r.err;
    EXPECT_EQ(r.err.rfind(c.said, 0), 0u) << c.args << ": " << r.err;
    if (c.status == 1) {
      EXPECT_EQ(r.err, c.said + "\n") << c.args;
    }
    EXPECT_LE(sizeOf(out), 1024) << c.args;
  }
  // The same outputs on a disk with room.
  RunResult r =
      replayCommand("", "--dir " + dir.path() + " --trace " + out +
                            ".jsonl --shot 5:" + out + ".png " + input);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_GT(sizeOf(out + ".jsonl"), 1024);
  EXPECT_GT(sizeOf(out + ".png"), 1024);
}

}  // namespace
