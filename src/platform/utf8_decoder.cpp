// UTF-8 decoded into code points, with one rule for a broken sequence for
// every text the platform decodes itself (the typed characters of the
// desktop's text input, the page's text lines).
//
// Only well-formed sequences give a code point: a truncated or overlong
// sequence, a surrogate, a number past U+10FFFF and a stray continuation
// byte give none, and decoding goes on at the first byte that cannot
// continue the broken sequence. Nothing stands in for it: a replacement
// mark in the typed queue would be a character never typed, refused by the
// name entry with the cancel beep, and the text lines are UTF-8 the game
// made itself (a bad Shift-JIS byte of a message is marked with U+FFFD
// already, when it is converted).
#include "platform/platform.h"

namespace {

// The byte range a lead byte allows as its first continuation: the bounds
// that keep out overlong forms (E0, F0), surrogates (ED) and numbers past
// U+10FFFF (F4); later continuations take any of 80-BF.
struct Lead {
  int length = 0;  // 0: no lead byte
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
};

Lead leadOf(unsigned char b) {
  if (b < 0x80) {
    return {1};
  }
  if (b >= 0xC2 && b <= 0xDF) {
    return {2};
  }
  if (b >= 0xE0 && b <= 0xEF) {
    return {3, static_cast<unsigned char>(b == 0xE0 ? 0xA0 : 0x80),
            static_cast<unsigned char>(b == 0xED ? 0x9F : 0xBF)};
  }
  if (b >= 0xF0 && b <= 0xF4) {
    return {4, static_cast<unsigned char>(b == 0xF0 ? 0x90 : 0x80),
            static_cast<unsigned char>(b == 0xF4 ? 0x8F : 0xBF)};
  }
  return {};  // a continuation byte, C0, C1 or F5-FF
}

}  // namespace

std::vector<int> SysDecodeUtf8(const char* utf8) {
  std::vector<int> codes;
  const auto* p = reinterpret_cast<const unsigned char*>(utf8);
  while (*p != 0) {
    Lead lead = leadOf(*p);
    if (lead.length == 0) {
      ++p;
      continue;
    }
    int code = lead.length == 1 ? *p : *p & (0x7F >> lead.length);
    int taken = 1;
    for (; taken < lead.length; ++taken) {
      unsigned char b = p[taken];
      unsigned char low = taken == 1 ? lead.low : 0x80;
      unsigned char high = taken == 1 ? lead.high : 0xBF;
      if (b < low || b > high) {
        break;
      }
      code = (code << 6) | (b & 0x3F);
    }
    p += taken;  // a NUL never continues a sequence, so p stays in the text
    if (taken == lead.length) {
      codes.push_back(code);
    }
  }
  return codes;
}
