#include "message_text.h"

#include <cstdio>
#include <string>

#include "data_check.h"
#include "data_files.h"
#include "message_table.h"
#include "platform.h"

namespace {

bool isLeadByte(unsigned char c) {
  return (c >= 0x81 && c <= 0x9f) || (c >= 0xe0 && c <= 0xfc);
}

// The offset of the first character the game's own conversion cannot
// read, or npos. Characters are told apart by their first byte and then
// converted one by one, so that the finding stands at the character.
size_t firstBadCharacter(const std::string& text) {
  const std::string box = "\xEF\xBF\xBD";  // what the conversion makes of it
  size_t i = 0;
  while (i < text.size()) {
    size_t width = isLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
    if (SysFromShiftJis(text.substr(i, width)).find(box) != std::string::npos) {
      return i;
    }
    i += width;
  }
  return std::string::npos;
}

std::string bytesText(const std::string& text, size_t at) {
  size_t width = isLeadByte(static_cast<unsigned char>(text[at])) ? 2 : 1;
  std::string out;
  for (size_t i = at; i < at + width && i < text.size(); ++i) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%s0x%02X", out.empty() ? "" : " ",
                  static_cast<unsigned char>(text[i]));
    out += hex;
  }
  return out;
}

// The text of a line as the window shows it: after the portrait and layout
// bytes, up to the first zero byte, the first 61 bytes (without half a
// character).
std::string shownText(const std::string& line) {
  std::string text = line.size() > 2 ? line.substr(2) : std::string();
  text = text.substr(0, text.find('\0'));
  size_t end = 0;
  while (end < text.size()) {
    size_t width = isLeadByte(static_cast<unsigned char>(text[end])) ? 2 : 1;
    if (end + width > static_cast<size_t>(messageTextLimit)) {
      break;
    }
    end += width;
  }
  return text.substr(0, end);
}

void checkMessageFile(DataCheck& check, const char* path) {
  std::string bytes;
  if (!readDataBytes(path, bytes)) {
    return;
  }
  bytes = bytes.substr(0, bytes.find('\xFF'));
  int line = 0;
  for (size_t start = 0; start < bytes.size() && line < messageLines;) {
    ++line;
    size_t end = bytes.find("\r\n", start);
    end = end == std::string::npos ? bytes.size() : end;
    std::string text = shownText(bytes.substr(start, end - start));
    start = end + 2;
    size_t bad = firstBadCharacter(text);
    if (bad == std::string::npos) {
      continue;
    }
    // Lines end only with CR LF; the text follows the two code bytes.
    check.findings.push_back(
        {FileNativePath(path), line, static_cast<int>(bad) + 3, true,
         bytesText(text, bad) +
             " is no Shift-JIS character: the text window draws a box in its "
             "place"});
  }
}

}  // namespace

void checkMessageText(DataCheck& check) {
  for (int m = 1; m <= messageFileCount; ++m) {
    checkMessageFile(check, messageFile(m));
  }
}
