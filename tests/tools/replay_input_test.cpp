#include "replay_input.h"

#include <gtest/gtest.h>

namespace {

bool held(const ReplayFrame& frame, Key key) {
  return frame.keys[static_cast<int>(key)];
}

TEST(ReplayInput, HoldLinesTypedTextAndComments) {
  ReplayInput input;
  std::string error;
  ASSERT_TRUE(parseReplayInput(
      "# a comment\n\n2 Left LCtrl\r\ntype ab\\b\\r\\\\\n1\n", input, error))
      << error;
  std::vector<ReplayFrame> frames = allReplaySteps(input);
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(input.steps, 3);
  EXPECT_TRUE(held(frames[0], Key::Left));
  EXPECT_TRUE(held(frames[1], Key::LCtrl));
  EXPECT_FALSE(held(frames[2], Key::Left));
  // Typed characters go into the queue before the next frame.
  EXPECT_EQ(frames[2].typed, (std::vector<int>{'a', 'b', 8, 13, '\\'}));
  EXPECT_TRUE(frames[0].typed.empty());
}

// A recording: steps taken by waits inside a frame, and characters with no
// plain byte, written back as they are read.
TEST(ReplayInput, WaitLinesAndCharactersByNumber) {
  ReplayInput input;
  std::string error;
  ASSERT_TRUE(parseReplayInput(
      "      1 Backspace\ntype x\\u{3042}\\u{7F}\nwait      2 Backspace\n",
      input, error))
      << error;
  std::vector<ReplayFrame> frames = allReplaySteps(input);
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_TRUE(input.hasWaits);
  EXPECT_FALSE(frames[0].wait);
  EXPECT_TRUE(frames[1].wait && frames[2].wait);
  EXPECT_TRUE(held(frames[2], Key::Backspace));
  EXPECT_EQ(frames[1].typed, (std::vector<int>{'x', 0x3042, 0x7F}));
  EXPECT_EQ(typedText(frames[1].typed), "x\\u{3042}\\u{7F}");
  EXPECT_EQ(typedText({8, 13, '\\', ' '}), "\\b\\r\\\\ ");
  ReplayInput old;
  ASSERT_TRUE(parseReplayInput("3 Z\n", old, error));
  EXPECT_FALSE(old.hasWaits);
}

TEST(ReplayInput, BadLinesNameTheirLine) {
  const char* const bad[] = {"1\nx Left\n",           "1\n2 Jump\n",
                             "1\ntype \\q\n",         "1\n-3\n",
                             "1\ntype \\u{}\n",       "1\ntype \\u{zz}\n",
                             "1\ntype \\u{110000}\n", "1\nwait Z\n"};
  for (const char* script : bad) {
    ReplayInput input;
    std::string error;
    EXPECT_FALSE(parseReplayInput(script, input, error)) << script;
    EXPECT_EQ(error.rfind("line 2:", 0), 0u) << error;
  }
}

std::string repeated(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) {
    text += line;
  }
  return text;
}

// A few bytes may ask for any number of frames: a line holds at most an
// hour of them and the script ten hours, and the one that asks for more is
// named. Counts at the bounds are taken, and cost nothing until played.
TEST(ReplayInput, FrameCountsAreBoundedInALineAndInAll) {
  struct Case {
    std::string script;
    const char* error;  // empty: taken
    long long steps;
  };
  const Case cases[] = {
      {"9999999\n9999999\n9999999\n",
       "line 1: 9999999 frames in one line, more than the 216000 frames (an "
       "hour at 60 a second) a line may hold",
       0},
      {"1\n99999999999999999999999 Z\n", "line 2: 99999999999999999999999", 0},
      {repeated("216000 Left\n", 10), "", 2'160'000},
      {repeated("216000 Left\n", 10) + "# the end\n0\n", "", 2'160'000},
      {repeated("216000 Left\n", 10) + "\n1\n",
       "line 12: the script holds more than the 2160000 frames (ten hours at "
       "60 a second) a replay plays",
       0},
  };
  for (const Case& c : cases) {
    ReplayInput input;
    std::string error;
    bool taken = parseReplayInput(c.script, input, error);
    EXPECT_EQ(taken, *c.error == '\0') << c.error << ": " << error;
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    if (taken) {
      EXPECT_EQ(input.steps, c.steps);
    }
  }
}

// Steps are made one by one as they are asked for, the typed characters
// with the first step of the line after them.
TEST(ReplayInput, StepsComeOneByOne) {
  ReplayInput input;
  std::string error;
  ASSERT_TRUE(parseReplayInput("type a\n0 Z\n216000 Left\n", input, error));
  ReplaySteps steps(input.text);
  ReplayFrame step;
  ASSERT_TRUE(steps.next(step, error));
  EXPECT_EQ(step.typed, std::vector<int>{'a'});
  EXPECT_TRUE(held(step, Key::Left));
  EXPECT_FALSE(held(step, Key::Z));
  while (steps.next(step, error)) {
    EXPECT_TRUE(step.typed.empty());
  }
  EXPECT_EQ(error, "");
  EXPECT_EQ(steps.taken(), 216'000);
}

}  // namespace
