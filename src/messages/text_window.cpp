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

void drawPortrait(char code) {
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
void drawRows(int message, char layoutCode) {
  int rows = rowsOf(layoutCode);
  for (int row = 0; row < rows; ++row) {
    int index = textLine - (rows - 1) + row;
    if (index < 0) {
      continue;
    }
    GfxText(textX, rowY[row], messageLine(message, index).text,
            GfxRgb(255, 255, 255));
  }
}

}  // namespace

bool stepTextWindow(int message, bool& timerStopped, const SoundTable& sounds) {
  if (!validMessage(message)) {
    return true;
  }
  timerStopped = true;
  openMessage = message;
  if (messageLine(message, textLine).layoutCode == 'n') {
    ++textLine;
  }
  if (!keyPressed(Key::Z)) {
    return false;
  }
  ++textLine;
  if (textLine > messageTable.lastLine[message]) {
    textLine = 0;
    openMessage = 0;
    playOnce(sounds[GameSound::Ok]);
    timerStopped = false;
    return true;
  }
  playOnce(sounds[GameSound::Select]);
  return false;
}

void drawTextWindow(int message) {
  // Neither the night darkness nor a fade may dim the window.
  GfxSetBright(255, 255, 255);
  GfxSetFontSize(windowFontSize);
  if (message != 0 && validMessage(message)) {
    const MessageLine& shown = messageLine(message, textLine);
    drawPortrait(shown.portraitCode);
    GfxDrawStretched(0, windowTop, screenWidth, screenHeight,
                     messageTable.windowImage, false);
    drawRows(message, shown.layoutCode);
  }
  setDrawBrightness(playBrightness);
  GfxSetFontSize(defaultFontSize);
}
