/*
 * Collects printed debug text in one process-wide list of lines and paints it from the top of the
 * screen. DbgPrintf formats and appends, and drawDebugText only reads, so text stays until
 * DbgClear or newer lines push it out.
 */
#include "platform/debug_text.h"

#include <cstdarg>
#include <cstdio>
#include <deque>
#include <string>

#include "platform/platform.h"
#include "platform/text_fonts.h"

namespace {

// Text is kept like a console: appended, split at line feeds, the oldest
// lines dropped once the screen is full.
struct DebugConsole {
  // Starts with one empty line, since append writes to the last one; DbgClear leaves one for the
  // same reason.
  std::deque<std::string> lines{std::string()};
};

DebugConsole& console() {
  static DebugConsole c;
  return c;
}

void append(const std::string& text) {
  DebugConsole& c = console();
  for (char ch : text) {
    if (ch == '\n') {
      c.lines.emplace_back();
    } else {
      c.lines.back() += ch;
    }
  }
  size_t maxLines = screenHeight / debugLineHeight();
  while (c.lines.size() > maxLines) {
    c.lines.pop_front();
  }
}

}  // namespace

void DbgPrintf(const char* format, ...) {
  // vsnprintf cuts longer text to 1023 bytes and the closing zero.
  char buffer[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  append(buffer);
}

void DbgClear() { console().lines.assign(1, std::string()); }

void drawDebugText() {
  int y = 0;
  for (const std::string& line : console().lines) {
    if (!line.empty()) {
      drawUnmodifiedText(0, y, line, 0xFFFFFF);
    }
    y += debugLineHeight();
  }
}
