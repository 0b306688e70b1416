/*
 * Checks the text window in two halves. stepTextWindow takes the keys, moves textLine through the
 * message, plays a sound and says when the message closes; drawTextWindow turns the current
 * textLine into rows of text, a portrait and the window picture. The two meet only in
 * MessageState, so the drawing tests set textLine by hand and need no keys. Both halves use one
 * message slot, which setMessage fills anew from a scratch file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_name.h"
#include "headless_fixture.h"
#include "message_table.h"
#include "run_state.h"
#include "story_support.h"

namespace {

// Any slot inside the table would do; -1 and 15 lie outside it.
constexpr int message = 7;

class TextWindow : public testing::Test {
 protected:
  void SetUp() override { startStoryTest(sounds); }
  // Replaces the lines but leaves textLine as it was, so a test that draws a certain line has to
  // set it afterwards.
  void setMessage(const std::string& bytes) {
    dir.write("m.txt", bytes);
    readMessageFile(messages.table, message, "m.txt");
  }
  ScratchDir dir;
  SoundTable sounds;
  MessageState messages;
};

// Frame by frame: the Z key ('z' down, '.' up), then textLine and the sound
// after the step ('s' select, 'o' ok, which also closes, '-' none).
struct StepCase {
  const char* name;
  const char* bytes;
  const char* keys;
  const char* lines;
  const char* sounds;
};

// In the page case, each Z moves textLine on by one, 0 to 3, with the select sound, and the Z on
// the last line closes the message and puts textLine back to 0. An n line is passed without a key
// or a sound, one per frame, unless it is the last, which waits for Z like any other.
const StepCase stepCases[] = {
    {"one line closes on the first Z", "aaHi\r\n", "z", "0", "o"},
    {"page a b c then the next page", "aaA\r\nabB\r\nacC\r\naaD\r\n",
     ".z.z.z.z", "01122330", "-s-s-s-o"},
    {"held Z advances one line only", "aaA\r\nabB\r\nacC\r\n", "zzz..z",
     "111112", "s----s"},
    {"n line passed over at once", "anA\r\nabB\r\n", "..z", "110", "--o"},
    {"two n lines on two frames", "anA\r\nanB\r\naaC\r\n", "...", "122", "---"},
    {"last line n shows nothing until Z", "aaA\r\nanB\r\n", "z.z", "120",
     "s-o"},
    {"unknown layout waits for Z", "axA\r\naaB\r\n", "..z", "001", "--s"},
    {"empty message closes on the first Z", "", ".z", "00", "-o"},
};

class TextWindowSteps : public TextWindow,
                        public testing::WithParamInterface<StepCase> {};

TEST_P(TextWindowSteps, FollowsTheKeys) {
  const StepCase& c = GetParam();
  setMessage(c.bytes);
  bool timerStopped = false;
  for (int frame = 0; c.keys[frame] != 0; ++frame) {
    // Made anew each frame, so its counts belong to this frame alone.
    PlayCounter counter;
    // Has to come before the step, which reacts to Z going down and not to Z being down.
    frameKeys(c.keys[frame] == 'z');
    bool closed = stepTextWindow(messages, message, timerStopped, sounds);
    // Ok and select can be told apart because the fixture loads a separate handle into each slot.
    // Should both play, this would report only 'o', and the total below would catch the other.
    char sound = counter.count(sounds[GameSound::Ok])       ? 'o'
                 : counter.count(sounds[GameSound::Select]) ? 's'
                                                            : '-';
    EXPECT_EQ(counter.total(), sound == '-' ? 0 : 1) << "frame " << frame;
    EXPECT_EQ(messages.textLine, c.lines[frame] - '0') << "frame " << frame;
    EXPECT_EQ(sound, c.sounds[frame]) << "frame " << frame;
    EXPECT_EQ(closed, sound == 'o') << "frame " << frame;
    // The timer stands still while the message is open and runs again from the frame that closes
    // it.
    EXPECT_EQ(timerStopped, !closed) << "frame " << frame;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, TextWindowSteps, testing::ValuesIn(stepCases),
                         CaseName());

TEST_F(TextWindow, MessageNumbersOutsideTheTableCloseAtOnce) {
  bool timerStopped = false;
  EXPECT_TRUE(stepTextWindow(messages, 15, timerStopped, sounds));
  EXPECT_TRUE(stepTextWindow(messages, -1, timerStopped, sounds));
  // A message that cannot be shown must not leave the timer stopped, as no later Z would start it
  // again.
  EXPECT_FALSE(timerStopped);
}

// Text is recorded with image -1, which is how it is told from the pictures. Returns the top of
// each row in the order drawn.
std::vector<int> textRows(const DrawRecorder& recorder) {
  std::vector<int> rows;
  for (const DrawCall& c : recorder.of(-1)) {
    EXPECT_EQ(c.x1, 10);
    EXPECT_EQ(c.brightR, 255);
    rows.push_back(c.y1);
  }
  return rows;
}

struct PageCase {
  const char* bytes;
  int shownLine;
  std::vector<int> rows;
};

TEST_F(TextWindow, DrawsThePageOfTheShownLine) {
  const PageCase cases[] = {
      {"aaA\r\nabB\r\nacC\r\n", 0, {390}},
      {"aaA\r\nabB\r\nacC\r\n", 1, {390, 419}},
      {"aaA\r\nabB\r\nacC\r\n", 2, {390, 419, 448}},
      {"anA\r\nabB\r\n", 1, {390, 419}},
      // Rows that would lie before the first line stay empty.
      {"abA\r\n", 0, {419}},
      {"acA\r\nacB\r\n", 1, {419, 448}},
      {"anA\r\n", 0, {}},
      {"a?A\r\n", 0, {}},
  };
  for (const PageCase& c : cases) {
    setMessage(c.bytes);
    messages.textLine = c.shownLine;
    DrawRecorder recorder;
    drawTextWindow(messages, message);
    EXPECT_EQ(textRows(recorder), c.rows)
        << c.bytes << " at line " << c.shownLine;
  }
}

TEST_F(TextWindow, PortraitThenOpaqueWindowAtFullBrightness) {
  // The pictures have to exist before loadMessages, which loads them.
  dir.write("GameData\\Picture\\text_window.png", tinyPng);
  dir.write("GameData\\Picture\\kokmknb.png", tinyPng);
  dir.write("GameData\\Picture\\tatie1.png", tinyPng);
  loadMessages(messages.table);
  struct {
    char code;
    // Also the index into the table's portraits.
    int slot;  // 0: no portrait
    int x1, y1, x2, y2;
  } const cases[] = {{'a', 1, 380, 100, 650, 400},
                     {'b', 2, 200, 150, 420, 400},
                     {'c', 0, 0, 0, 0, 0},
                     {'d', 0, 0, 0, 0, 0},
                     {'z', 0, 0, 0, 0, 0}};
  for (const auto& c : cases) {
    setMessage(std::string(1, c.code) + "aText\r\n");
    // A dark setting beforehand, so the 255 expected below can only come from drawTextWindow
    // itself.
    setDrawBrightness(40);
    DrawRecorder recorder;
    drawTextWindow(messages, message);

    std::vector<DrawCall> pictures;
    for (const DrawCall& call : recorder.calls) {
      if (call.image != -1) {
        pictures.push_back(call);
      }
    }
    // Has to be an ASSERT, since pictures[0] and back() need elements to read. The portrait comes
    // first, so the opaque window, from y = 380, covers its lowest 20 pixels.
    ASSERT_EQ(pictures.size(), c.slot ? 2u : 1u) << c.code;
    if (c.slot) {
      const DrawCall& p = pictures[0];
      EXPECT_EQ(p.image, messages.table.portraits[c.slot]) << c.code;
      EXPECT_EQ((std::vector<int>{p.x1, p.y1, p.x2, p.y2}),
                (std::vector<int>{c.x1, c.y1, c.x2, c.y2}))
          << c.code;
      EXPECT_TRUE(p.transparent) << c.code;
    }
    const DrawCall& window = pictures.back();
    EXPECT_EQ(window.image, messages.table.windowImage);
    EXPECT_EQ((std::vector<int>{window.x1, window.y1, window.x2, window.y2}),
              (std::vector<int>{0, 380, 640, 480}));
    EXPECT_FALSE(window.transparent);
    EXPECT_EQ(window.brightR, 255);
    EXPECT_EQ(textRows(recorder).size(), 1u) << c.code;
  }
}

TEST_F(TextWindow, LeavesThePlayBrightnessAndTheDefaultFontSize) {
  dir.write("p.png", tinyPng);
  int probe = GfxLoadImage("p.png");
  setMessage("aaA\r\n");
  // Message 0 has no lines loaded here, so the settings are checked after an empty message as
  // well.
  for (int shown : {message, 0}) {
    setDrawBrightness(20);
    drawTextWindow(messages, shown);
    EXPECT_EQ(GfxFontSize(), 16);
    DrawRecorder recorder;
    // Draws a picture of its own to see which brightness is in force: 130, and not the 20 set
    // before the window was drawn.
    GfxDraw(0, 0, probe, false);
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(recorder.calls[0].brightR, 130) << "message " << shown;
  }
}

}  // namespace
