#include "platform.h"
#include "ranking_table.h"
#include "result_screen.h"
#include "sound_table.h"

namespace {

constexpr int backspaceChar = 8;
constexpr int returnChar = 13;

bool typable(int c) { return c >= 0x20 && c <= 0x7f && c != ','; }

// One press removes one character: the key repeat of a held Backspace must
// not eat the whole name.
void waitForBackspaceUp() {
  while (KeyIsDown(Key::Backspace) != 0 && SysPump() == 0) {
    SysWait(1000 / 60);
  }
}

// A typed character that cannot go into the name (one not allowed, or
// one past the tenth) is refused aloud, so the player knows the key was
// heard. A burst of them (a word from an input method, a held key) gives
// one beep, not a pile of them.
void refuse(const SoundTable& sounds) {
  if (SndIsPlaying(sounds[GameSound::Cancel]) == 0) {
    playOnce(sounds[GameSound::Cancel]);
  }
}

void drawPrompt(const std::string& enteredName) {
  const Colour black = GfxRgb(0, 0, 0);
  GfxText(100, 200, "名前を入力して下さい", black);
  GfxSetFontSize(20);
  GfxTextFormat(100, 225, black, "Name :%s", enteredName.c_str());
  GfxSetFontSize(16);
}

}  // namespace

int nameEntry(std::string& enteredName, RankingTable& table,
              const RunTimer& timer, int backdrop, const SoundTable& sounds) {
  int c = KeyReadChar();
  GfxDrawStretched(0, 0, 640, 480, backdrop, true);
  if (c == backspaceChar) {
    if (!enteredName.empty()) {
      enteredName.pop_back();
    }
    waitForBackspaceUp();
  } else if (c == returnChar) {
    playOnce(sounds[GameSound::Ok]);
    insertRanking(table, RankingEntry{enteredName, clearTime(timer)});
    saveRanking(table);
    enteredName.clear();
    return 1;
  } else if (c != 0) {
    // A comma would split the saved line in two fields: it is not typed.
    if (typable(c) && enteredName.size() < rankingNameLimit) {
      enteredName += static_cast<char>(c);
    } else {
      refuse(sounds);
    }
  }
  drawPrompt(enteredName);
  return 0;
}
