// The text window at the bottom of the screen: a page of up to three lines
// builds up as Z reveals them, with the portrait of the shown line above.
#include "key_states.h"
#include "message_table.h"
#include "platform.h"
#include "run_state.h"
#include "sound_table.h"

namespace {

constexpr int windowTop = 380;
constexpr int textX = 10;
constexpr int rowY[3] = {390, 419, 448};
constexpr int windowFontSize = 20;
constexpr int defaultFontSize = 16;

struct PortraitPlace {
  char code;
  int slot;
  int x1, y1, x2, y2;
};

// 'a' reaches 10 pixels past the right edge of the screen.
constexpr PortraitPlace portraitPlaces[] = {
    {'a', 1, 380, 100, 650, 400},
    {'b', 2, 200, 150, 420, 400},
    {'c', 3, 220, 150, 420, 400},
    {'d', 4, 100, 150, 520, 400},
};

bool validMessage(int message) {
  return message >= 0 && message < messageSlots;
}

void drawPortrait(const MessageTable& messageTable, char code) {
  for (const PortraitPlace& place : portraitPlaces) {
    if (place.code == code) {
      GfxDrawStretched(place.x1, place.y1, place.x2, place.y2,
                       messageTable.portraits[place.slot], true);
    }
  }
}

int rowsOf(char layoutCode) {
  switch (layoutCode) {
    case 'a':
      return 1;
    case 'b':
      return 2;
    case 'c':
      return 3;
  }
  return 0;
}

// The shown line is the lowest row; the rows above it show the lines before
// it, and rows that would lie before the first line stay empty.
void drawRows(const MessageState& messages, int message, char layoutCode) {
  int rows = rowsOf(layoutCode);
  for (int row = 0; row < rows; ++row) {
    int index = messages.textLine - (rows - 1) + row;
    if (index < 0) {
      continue;
    }
    GfxText(textX, rowY[row], messageLine(messages.table, message, index).text,
            GfxRgb(255, 255, 255));
  }
}

}  // namespace

bool stepTextWindow(MessageState& messages, int message, bool& timerStopped,
                    const SoundTable& sounds) {
  int& textLine = messages.textLine;
  if (!validMessage(message)) {
    return true;
  }
  timerStopped = true;
  messages.openMessage = message;
  if (messageLine(messages.table, message, textLine).layoutCode == 'n') {
    ++textLine;
  }
  if (!keyPressed(Key::Z)) {
    return false;
  }
  ++textLine;
  if (textLine > messages.table.lastLine[message]) {
    textLine = 0;
    messages.openMessage = 0;
    playOnce(sounds[GameSound::Ok]);
    timerStopped = false;
    return true;
  }
  playOnce(sounds[GameSound::Select]);
  return false;
}

void drawTextWindow(const MessageState& messages, int message) {
  // Neither the night darkness nor a fade may dim the window.
  GfxSetBright(255, 255, 255);
  GfxSetFontSize(windowFontSize);
  if (message != 0 && validMessage(message)) {
    const MessageLine& shown =
        messageLine(messages.table, message, messages.textLine);
    drawPortrait(messages.table, shown.portraitCode);
    GfxDrawStretched(0, windowTop, screenWidth, screenHeight,
                     messages.table.windowImage, false);
    drawRows(messages, message, shown.layoutCode);
  }
  setDrawBrightness(playBrightness);
  GfxSetFontSize(defaultFontSize);
}
