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
  ASSERT_EQ(input.frames.size(), 3u);
  EXPECT_TRUE(held(input.frames[0], Key::Left));
  EXPECT_TRUE(held(input.frames[1], Key::LCtrl));
  EXPECT_FALSE(held(input.frames[2], Key::Left));
  // Typed characters go into the queue before the next frame.
  EXPECT_EQ(input.frames[2].typed, (std::vector<int>{'a', 'b', 8, 13, '\\'}));
  EXPECT_TRUE(input.frames[0].typed.empty());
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
  ASSERT_EQ(input.frames.size(), 3u);
  EXPECT_TRUE(input.hasWaits);
  EXPECT_FALSE(input.frames[0].wait);
  EXPECT_TRUE(input.frames[1].wait && input.frames[2].wait);
  EXPECT_TRUE(held(input.frames[2], Key::Backspace));
  EXPECT_EQ(input.frames[1].typed, (std::vector<int>{'x', 0x3042, 0x7F}));
  EXPECT_EQ(typedText(input.frames[1].typed), "x\\u{3042}\\u{7F}");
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

}  // namespace
