/*
 * Runs one frame of the music list per call, taking the keys first and drawing the rows after, so
 * a moved cursor shows in the same frame. The cursor, the chosen track and the flag that a choice
 * was made stay in the caller's SoundTable between calls. musicHandles and musicNames are read
 * with one index and must match in length.
 */
#include "sound_settings.h"

#include "key_states.h"
#include "platform.h"
#include "sound_table.h"

namespace {

constexpr int screenFontSize = 20;
constexpr int defaultFontSize = 16;

// A preview plays once from its beginning; it does not loop.
void preview(const SoundTable& sounds) {
  stopAllMusic(sounds);
  playOnce(sounds.musicHandles[sounds.musicCursor]);
}

void moveCursor(SoundTable& sounds, int delta) {
  int n = static_cast<int>(sounds.musicHandles.size());
  playOnce(sounds[GameSound::Select]);
  // Adding n keeps the remainder from going negative: with n = 5, cursor 0 and delta -1 give 4,
  // and cursor 4 with +1 gives 0. n must not be 0, which the caller's check for an empty list
  // ensures.
  sounds.musicCursor = (sounds.musicCursor + delta + n) % n;
  preview(sounds);
}

void drawRows(const SoundTable& sounds) {
  const Colour white = GfxRgb(255, 255, 255);
  const Colour yellow = GfxRgb(255, 255, 0);
  int n = static_cast<int>(sounds.musicHandles.size());
  GfxTextFormat(200, 80, white, "現在のBGM番号:%d", sounds.chosenMusicIndex);
  for (int k = 0; k < n; ++k) {
    const char* name = sounds.musicNames[k].c_str();
    if (k == sounds.musicCursor) {
      GfxTextFormat(210, 100 + 20 * k, yellow, "-> %d:%s", k, name);
    } else {
      GfxTextFormat(210, 100 + 20 * k, white, "%d:%s", k, name);
    }
  }
  // Row k stands at 100 + 20 * k, so this is the place of row n, just under the last: 160 for
  // three rows.
  GfxText(210, (n + 5) * 20, "(Z:決定 X:戻る)", white);
}

}  // namespace

bool runSoundSettings(SoundTable& sounds) {
  GfxSetFontSize(screenFontSize);
  if (!sounds.musicHandles.empty()) {
    if (keyPressed(Key::Up)) {
      moveCursor(sounds, -1);
    }
    if (keyPressed(Key::Down)) {
      moveCursor(sounds, +1);
    }
    if (keyPressed(Key::Z)) {
      playOnce(sounds[GameSound::Ok]);
      sounds.playMusic = sounds.musicHandles[sounds.musicCursor];
      sounds.chosenMusicIndex = sounds.musicCursor;
      sounds.musicChosenThisVisit = true;
    }
  }
  if (keyPressed(Key::X)) {
    // The flag has to be read before it is cleared for the next visit.
    playOnce(sounds.musicChosenThisVisit ? sounds[GameSound::Ok]
                                         : sounds[GameSound::Cancel]);
    sounds.musicChosenThisVisit = false;
    sounds.musicCursor = 0;
    stopAllMusic(sounds);
    GfxSetFontSize(defaultFontSize);
    return true;
  }
  drawRows(sounds);
  GfxSetFontSize(defaultFontSize);
  return false;
}
