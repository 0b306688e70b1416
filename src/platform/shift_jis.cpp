// Code page 932 rather than plain Shift-JIS: 0x5C stays a backslash and the
// vendor characters (circled numbers, ...) of the data texts convert.
#include <iconv.h>

#include <cerrno>
#include <string>

#include "platform/platform.h"

namespace {

const char replacementCharacter[] = "\xEF\xBF\xBD";

iconv_t converter() {
  static iconv_t cd = iconv_open("UTF-8", "CP932");
  return cd;
}

}  // namespace

std::string SysFromShiftJis(const std::string& bytes) {
  iconv_t cd = converter();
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
  return out;
}
