#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "key_states.h"
#include "platform.h"
#include "ranking_table.h"
#include "run_state.h"
#include "sound_table.h"

namespace {

class NameEntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureHeadlessPlatform();
    resetKeys();
    table.fileName = "Data\\rank.dat";
    dir.write("Data\\.keep", "");
  }
  // Types the characters one frame each; the answer of the last frame.
  int type(const std::vector<int>& chars) {
    int answer = 0;
    for (int c : chars) {
      KeyPushChar(c);
      answer = nameEntry(enteredName, table, timer, -1, sounds);
    }
    return answer;
  }
  ScratchDir dir;
  RankingTable table;
  RunTimer timer;
  SoundTable sounds;
  std::string enteredName;
};

// The comma is kept out because it separates name and time in the ranking file.
TEST_F(NameEntryTest, WhatIsTyped) {
  struct Case {
    const char* what;
    std::vector<int> chars;
    const char* name;
  };
  const Case cases[] = {
      {"ten fit, the eleventh does not",
       {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k'},
       "abcdefghij"},
      {"a comma is not typed", {'a', ',', 'b'}, "ab"},
      {"bytes from 0x80 and control bytes are not typed",
       {0x80, 0xe3, 'x', 0x1b, 0x7f, 0xff},
       "x\x7f"},
      {"space and tilde are", {' ', '~'}, " ~"},
      {"Backspace removes one", {'a', 'b', 8, 'c'}, "ac"},
      {"Backspace on empty does nothing", {8, 8, 'z'}, "z"},
  };
  for (const Case& c : cases) {
    // The name is global and would otherwise run on from case to case.
    enteredName.clear();
    EXPECT_EQ(type(c.chars), 0) << c.what;
    EXPECT_EQ(enteredName, c.name) << c.what;
  }
}

// A character the name cannot take is refused with the cancel beep; one
// it takes, Backspace and Return are not. A burst of refusals while the
// beep still sounds gives no second one.
TEST_F(NameEntryTest, RefusedCharactersBeep) {
  struct Case {
    const char* what;
    std::vector<int> chars;
    int beeps;
  };
  const Case cases[] = {
      {"taken", {'a', 'b', ' ', '~'}, 0},
      {"the eleventh",
       {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k'},
       1},
      {"a comma", {'a', ','}, 1},
      {"Japanese input", {0x30c4}, 1},
      {"a control character", {0x1b}, 1},
      {"Backspace, on an empty name too", {8, 'a', 8, 8}, 0},
      {"a burst", {',', 0x30c4, 0x30e0}, 1},
  };
  sounds[GameSound::Cancel] = SndLoad(CLICK_OGG);
  int beeps = 0;
  SndSetPlayListener([this, &beeps](int sound, int) {
    beeps += sound == sounds[GameSound::Cancel] ? 1 : 0;
  });
  for (const Case& c : cases) {
    enteredName.clear();
    beeps = 0;
    type(c.chars);
    EXPECT_EQ(beeps, c.beeps) << c.what;
    for (int frame = 0; frame < 600 && SndIsPlaying(sounds[GameSound::Cancel]);
         ++frame) {
      GfxPresent();
    }
  }
  beeps = 0;
  enteredName = "ab";
  type({13});
  EXPECT_EQ(beeps, 0) << "Return";
  SndSetPlayListener(nullptr);
}

TEST_F(NameEntryTest, ReturnSavesTheClearTime) {
  timer = {1, 2, 3, 45};
  type({'m', 'e'});
  EXPECT_EQ(type({13}), 1);
  EXPECT_EQ(enteredName, "");
  EXPECT_EQ(table.rows[0].name, "me");
  EXPECT_EQ(table.rows[0].time, 3723);
  RankingTable back = loadRanking("Data\\rank.dat");
  EXPECT_EQ(back.rows[0].name, "me");
  EXPECT_EQ(back.rows[1].time, -1);
}

TEST_F(NameEntryTest, ReturnWithAnEmptyName) {
  timer = {0, 0, 7, 0};
  EXPECT_EQ(type({13}), 1);
  std::ifstream in("Data/rank.dat", std::ios::binary);
  std::string text(std::istreambuf_iterator<char>(in), {});
  EXPECT_EQ(text.substr(0, 5), ",7\r\n,");
}

TEST_F(NameEntryTest, NothingTypedStays) {
  EXPECT_EQ(nameEntry(enteredName, table, timer, -1, sounds), 0);
  EXPECT_EQ(enteredName, "");
}

// The wait for Backspace is left only by letting go of the key or by
// closing the window; the close is for good, so it runs in a child.
TEST_F(NameEntryTest, HeldBackspaceWaitsUntilTheWindowCloses) {
  EXPECT_EXIT(
      {
        enteredName = "ab";
        KeySetDown(Key::Backspace, true);
        KeyPushChar(8);
        SysRequestClose();
        int answer = nameEntry(enteredName, table, timer, -1, sounds);
        std::exit(answer == 0 && enteredName == "a" ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
