// Code page 932 rather than plain Shift-JIS: 0x5C stays a backslash and the
// vendor characters (circled numbers, ...) of the data texts convert.
#include <iconv.h>

#include <cerrno>
#include <string>

#include "platform/platform.h"

namespace {

const char replacementCharacter[] = "\xEF\xBF\xBD";

// The page's C library knows plain Shift-JIS alone, which reads six
// characters of the data texts as other code points than code page 932
// does; they are put right after the conversion.
struct CodePage932Fix {
  const char* shiftJis;
  const char* codePage932;
};
const CodePage932Fix codePage932Fixes[] = {
    {"\xE3\x80\x9C", "\xEF\xBD\x9E"},  // wave dash, 0x8160
    {"\xE2\x80\x96", "\xE2\x88\xA5"},  // double vertical line, 0x8161
    {"\xE2\x88\x92", "\xEF\xBC\x8D"},  // minus sign, 0x817C
    {"\xC2\xA2", "\xEF\xBF\xA0"},      // cent sign, 0x8191
    {"\xC2\xA3", "\xEF\xBF\xA1"},      // pound sign, 0x8192
    {"\xC2\xAC", "\xEF\xBF\xA2"},      // not sign, 0x81CA
};

struct Converter {
  iconv_t cd;
  bool plainShiftJis = false;
};

Converter openConverter() {
  iconv_t cd = iconv_open("UTF-8", "CP932");
  // iconv_open's failure value is (iconv_t)-1.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  if (cd != reinterpret_cast<iconv_t>(-1)) {
    return Converter{cd, false};
  }
  return Converter{iconv_open("UTF-8", "SHIFT_JIS"), true};
}

const Converter& converter() {
  static Converter c = openConverter();
  return c;
}

void fixCodePage932(std::string& text) {
  for (const CodePage932Fix& f : codePage932Fixes) {
    std::string from = f.shiftJis;
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + 1)) {
      text.replace(at, from.size(), f.codePage932);
    }
  }
}

}  // namespace

std::string SysFromShiftJis(const std::string& bytes) {
  iconv_t cd = converter().cd;
  // iconv_open's failure value is (iconv_t)-1.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    return bytes;
  }
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  std::string out;
  out.reserve(bytes.size() * 3 / 2 + 4);
  char* in = const_cast<char*>(bytes.data());
  size_t inLeft = bytes.size();
  char chunk[1024];
  while (inLeft > 0) {
    char* outPtr = chunk;
    size_t outLeft = sizeof chunk;
    size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    out.append(chunk, outPtr - chunk);
    if (result == static_cast<size_t>(-1) && errno != E2BIG) {
      // An invalid or cut-off sequence: mark it and go on after its byte.
      out += replacementCharacter;
      ++in;
      --inLeft;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  if (converter().plainShiftJis) {
    fixCodePage932(out);
  }
  return out;
}
