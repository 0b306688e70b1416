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

// The messages and where the text window stands in the one it shows.
struct MessageState {
  MessageTable table;
  int textLine = 0;
  // The message being stepped, 0 when none is open (for the replay trace).
  int openMessage = 0;
};

// The file of message numbers 1 to 14; nullptr for the others.
const char* messageFile(int message);

void loadMessages(MessageTable& table);
// Reads one message file into its slot: what the loader does for each file.
void readMessageFile(MessageTable& table, int message, const std::string& path);
// Line index of a message, or an empty line outside the table.
const MessageLine& messageLine(const MessageTable& table, int message,
                               int index);

// The window stops the run timer while it is open and lets it go on when
// it closes.
bool stepTextWindow(MessageState& messages, int message, bool& timerStopped,
                    const SoundTable& sounds);
void drawTextWindow(const MessageState& messages, int message);
