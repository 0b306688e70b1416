// The message files: lines ended by CR LF, each a portrait byte, a layout
// byte and at most 61 bytes of Shift-JIS text.
#include "message_table.h"

#include <cstdio>
#include <string>

#include "media_files.h"
#include "platform.h"

namespace {

constexpr int endByte = 255;

// The content tools read this list as it is written to know which message
// files to build (tools/content/maps/stage_table.py).
const char* const messageFiles[messageFileCount + 1] = {
    nullptr,
    "GameData\\TextData\\startmessage.txt",
    "GameData\\TextData\\noteget.txt",
    "GameData\\TextData\\clearmessage.txt",
    "GameData\\TextData\\opmessage.txt",
    "GameData\\TextData\\okuzyouevent1.txt",
    "GameData\\TextData\\okuzyouevent2.txt",
    "GameData\\TextData\\donthavenote.txt",
    "GameData\\TextData\\FirstShokuinsitu.txt",
    "GameData\\TextData\\opmessage2.txt",
    "GameData\\TextData\\nazoN.txt",
    "GameData\\EnemyData\\stagef_enemy.txt",
    // Later lines of the story; a school without them shows empty windows.
    "GameData\\TextData\\frontdoorwithkey.txt",
    "GameData\\TextData\\lockeddoor.txt",
    "GameData\\TextData\\landing.txt",
};

bool isShiftJisLead(unsigned char c) {
  return (c >= 0x81 && c <= 0x9f) || (c >= 0xe0 && c <= 0xfc);
}

// Cuts the text to what the window holds without splitting a two-byte
// character.
std::string fitText(const std::string& bytes) {
  // The length kept so far. With 60 single bytes and then a two-byte character, 60 + 2 passes 61,
  // so the cut falls at 60.
  size_t end = 0;
  while (end < bytes.size()) {
    size_t width = isShiftJisLead(bytes[end]) ? 2 : 1;
    if (end + width > static_cast<size_t>(messageTextLimit)) {
      break;
    }
    end += width;
  }
  return bytes.substr(0, end);
}

// One line without its CR LF; a lone CR or LF is an ordinary byte. False
// when the file has nothing left.
bool readLine(int file, std::string& line) {
  line.clear();
  int c = FileGetc(file);
  // Only an end before the first byte means no line: an empty line still returns true, as does a
  // last line without CR LF.
  if (c == endByte) {
    return false;
  }
  while (c != endByte) {
    if (c == '\r') {
      int after = FileGetc(file);
      if (after == '\n') {
        return true;
      }
      line.push_back('\r');
      // The byte after a lone CR goes through the loop again, so CR CR LF gives one CR and then
      // the line end.
      c = after;
      continue;
    }
    line.push_back(static_cast<char>(c));
    c = FileGetc(file);
  }
  return true;
}

void warn(const std::string& path, int line, const char* what) {
  std::fprintf(stderr, "%s:%d: warning: %s\n", FileNativePath(path).c_str(),
               line, what);
}

void storeLine(MessageLine& target, const std::string& bytes,
               const std::string& path, int lineNumber) {
  // A line shorter than two bytes gets code 0 for what it lacks.
  target.portraitCode = bytes.size() > 0 ? bytes[0] : 0;
  target.layoutCode = bytes.size() > 1 ? bytes[1] : 0;
  std::string text = bytes.size() > 2 ? bytes.substr(2) : std::string();
  // Text stops at the first zero byte; without one, find gives npos and substr keeps everything.
  text = text.substr(0, text.find('\0'));
  if (static_cast<int>(text.size()) > messageTextLimit) {
    warn(path, lineNumber,
         "the text is longer than 61 bytes; the rest is not shown");
    // Cut before the conversion, because the limit counts Shift-JIS bytes.
    text = fitText(text);
  }
  target.text = SysFromShiftJis(text);
}

void clearSlot(MessageTable& messageTable, int message) {
  for (MessageLine& line : messageTable.lines[message]) {
    line = MessageLine{};
  }
  messageTable.lastLine[message] = 0;
}

}  // namespace

const char* messageFile(int message) {
  if (message < 1 || message > messageFileCount) {
    return nullptr;
  }
  return messageFiles[message];
}

const MessageLine& messageLine(const MessageTable& messageTable, int message,
                               int index) {
  static const MessageLine empty;
  if (message < 0 || message >= messageSlots || index < 0 ||
      index >= messageLines) {
    return empty;
  }
  return messageTable.lines[message][index];
}

void readMessageFile(MessageTable& messageTable, int message,
                     const std::string& path) {
  clearSlot(messageTable, message);
  // A missing message file is an empty message, not an error.
  DataFile data(path);
  if (!data.isOpen()) {
    return;
  }
  const int file = data.handle();
  std::string bytes;
  int count = 0;
  while (readLine(file, bytes)) {
    if (count == messageLines) {
      warn(path, count + 1,
           "a message holds at most 50 lines; the rest is not read");
      break;
    }
    storeLine(messageTable.lines[message][count], bytes, path, count + 1);
    ++count;
  }
  messageTable.lastLine[message] = count > 0 ? count - 1 : 0;
}

void loadMessages(MessageTable& messageTable) {
  for (int message = 0; message < messageSlots; ++message) {
    clearSlot(messageTable, message);
  }
  for (int& portrait : messageTable.portraits) {
    portrait = -1;
  }
  messageTable.windowImage = loadPicture(GamePicture::TextWindow);
  messageTable.portraits[1] = loadPicture(GamePicture::PortraitA);
  messageTable.portraits[2] = loadPicture(GamePicture::PortraitB);
  for (int message = 1; message <= messageFileCount; ++message) {
    readMessageFile(messageTable, message, messageFiles[message]);
  }
}
