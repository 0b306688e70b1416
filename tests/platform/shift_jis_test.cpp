/*
 * Runs SysFromShiftJis over a table of byte strings and compares each answer with the expected
 * UTF-8, where U+FFFD marks a byte that has no conversion.
 */
#include <gtest/gtest.h>

#include <string>

#include "headless_fixture.h"

namespace {

struct Conversion {
  const char* name;
  std::string bytes;
  std::string utf8;
};

TEST(ShiftJis, ConvertsCodePage932AndMarksInvalidBytes) {
  const Conversion cases[] = {
      {"kana and kanji", "\x82\xa0\x8a\xbf", "あ漢"},
      {"0x5C stays a backslash", "a\\b", "a\\b"},
      {"half-width katakana", "\xb1", "ｱ"},
      {"vendor circled one", "\x87\x40", "①"},
      {"wave dash", "\x81\x60", "～"},
      {"invalid lead byte", "a\x80z", "a\xEF\xBF\xBDz"},
      {"invalid byte 0xFF", "\xFF\x82\xa0",
       "\xEF\xBF\xBD"
       "あ"},
      {"cut-off pair at the end", "a\x82", "a\xEF\xBF\xBD"},
      {"empty", "", ""},
  };
  // One bad byte gives one mark and leaves its neighbours alone: the z after 0x80 survives.
  for (const Conversion& c : cases) {
    EXPECT_EQ(SysFromShiftJis(c.bytes), c.utf8) << c.name;
  }
}

}  // namespace
