// Story and hint texts, shown line by line in the text window.
#pragma once

#include <string>

struct SoundTable;

constexpr int messageSlots = 15;
constexpr int messageLines = 50;
constexpr int messageTextLimit = 61;  // Shift-JIS bytes of one line's text
constexpr int messageFileCount = 14;

struct MessageLine {
  char portraitCode = 0;
  char layoutCode = 0;
  std::string text;  // UTF-8, converted from Shift-JIS at load
};

struct MessageTable {
  int windowImage = -1;
  int portraits[5] = {-1, -1, -1, -1, -1};  // slots 1..4
  MessageLine lines[messageSlots][messageLines];
  int lastLine[messageSlots] = {};
};

// Reset by resetMessagesRecords.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
extern MessageTable messageTable;
extern int textLine;
// The message being stepped, 0 when none is open (for the replay trace).
extern int openMessage;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

// The file of message numbers 1 to 14; nullptr for the others.
const char* messageFile(int message);

void loadMessages();
// Reads one message file into its slot: what the loader does for each file.
void readMessageFile(int message, const std::string& path);
// Line index of a message, or an empty line outside the table.
const MessageLine& messageLine(int message, int index);

// The window stops the run timer while it is open and lets it go on when
// it closes.
bool stepTextWindow(int message, bool& timerStopped, const SoundTable& sounds);
void drawTextWindow(int message);
