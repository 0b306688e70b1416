// Story and hint texts, shown line by line in the text window.
#pragma once

#include <string>

constexpr int messageSlots = 15;
constexpr int messageLines = 50;
constexpr int messageTextLimit = 61;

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

extern MessageTable messageTable;
extern int textLine;

void loadMessages();
bool stepTextWindow(int message);
void drawTextWindow(int message);
