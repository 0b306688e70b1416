#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform.h"

namespace {

struct Decoding {
  const char* name;
  std::string bytes;
  std::vector<int> codes;
};

// The typed-character queue and the page's text lines both decode with
// SysDecodeUtf8: a broken sequence gives no code point, and what follows it
// is read as if it were not there.
TEST(Utf8Decoder, TakesWellFormedSequencesAndDropsBrokenOnes) {
  const Decoding cases[] = {
      {"ASCII", "aZ~", {'a', 'Z', '~'}},
      {"two, three and four bytes",
       "\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80",
       {0xE9, 0x3042, 0x1F600}},
      {"the highest of each length",
       "\xDF\xBF\xEF\xBF\xBF\xF4\x8F\xBF\xBF",
       {0x7FF, 0xFFFF, 0x10FFFF}},
      {"truncated by the end", "a\xE3\x81", {'a'}},
      {"truncated by a plain byte", "\xE3\x81z", {'z'}},
      {"truncated by another lead", "\xE3\xC3\xA9", {0xE9}},
      {"overlong two bytes", "\xC0\x80z", {'z'}},
      {"overlong two bytes, highest", "\xC1\xBFz", {'z'}},
      {"overlong three bytes", "\xE0\x80\xAFz", {'z'}},
      {"overlong four bytes", "\xF0\x8F\xBF\xBFz", {'z'}},
      {"surrogate", "\xED\xA0\x80z", {'z'}},
      {"surrogate, low half", "\xED\xBF\xBFz", {'z'}},
      {"past U+10FFFF", "\xF4\x90\x80\x80z", {'z'}},
      {"lead past F4", "\xF5\x80\x80\x80z", {'z'}},
      {"byte FF", "\xFFz", {'z'}},
      {"stray continuation",
       "a\x80\xBF"
       "b",
       {'a', 'b'}},
      {"one broken among good",
       "\xE3\x81\x82\xE3\x81\xE3\x81\x84",
       {0x3042, 0x3044}},
      {"empty", "", {}},
  };
  for (const Decoding& c : cases) {
    EXPECT_EQ(SysDecodeUtf8(c.bytes.c_str()), c.codes) << c.name;
  }
}

}  // namespace
