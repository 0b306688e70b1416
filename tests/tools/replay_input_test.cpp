/*
 * Feeds short scripts to parseReplayInput and checks the frames it builds or the line its error
 * names.
 */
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
  // "2 Left LCtrl" makes two frames and "1" a third with no key held; the comment, blank and type
  // lines add none.
  ASSERT_EQ(input.frames.size(), 3u);
  EXPECT_TRUE(held(input.frames[0], Key::Left));
  EXPECT_TRUE(held(input.frames[1], Key::LCtrl));
  EXPECT_FALSE(held(input.frames[2], Key::Left));
  // Typed characters go into the queue before the next frame.
  EXPECT_EQ(input.frames[2].typed, (std::vector<int>{'a', 'b', 8, 13, '\\'}));
  EXPECT_TRUE(input.frames[0].typed.empty());
}

TEST(ReplayInput, BadLinesNameTheirLine) {
  // Each script has a good first line and its fault in the second: a bad count, an unknown key, an
  // unknown escape, a negative count.
  const char* const bad[] = {"1\nx Left\n", "1\n2 Jump\n", "1\ntype \\q\n",
                             "1\n-3\n"};
  for (const char* script : bad) {
    ReplayInput input;
    std::string error;
    EXPECT_FALSE(parseReplayInput(script, input, error)) << script;
    EXPECT_EQ(error.rfind("line 2:", 0), 0u) << error;
  }
}

}  // namespace
