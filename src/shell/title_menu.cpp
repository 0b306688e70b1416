/*
 * Runs one frame of the title screen: debug and mode keys first, then the drawing, then cursor
 * moves and the confirm key. The mode lives in RunState and the cursor in TitleMenu, so both carry
 * over from call to call. Key presses come from the shared key table, which updateKeys must
 * advance once per frame, or one press would act again.
 */
#include "title_menu.h"

#include "debug_overlay.h"
#include "key_states.h"
#include "platform.h"
#include "run_state.h"
#include "sound_table.h"
#include "title_menu_state.h"

namespace {

struct MenuItem {
  const char* text;
  int y;
};

// Order matters: item i answers to cursor i + 1, and titleStep returns that cursor as the choice.
constexpr MenuItem menuItems[] = {
    {"Start", 260}, {"Ranking", 300}, {"BGMConfig", 340}, {"Exit", 380}};
constexpr int itemCount = 4;
constexpr int itemX = 300;
constexpr int selectedX = 250;

// Pressing the key of the active mode goes back to Normal.
void switchMode(GameMode& current, GameMode mode, int switchOnSound,
                int modeMusic, const SoundTable& sounds) {
  // A switch from Death to Extra is direct, without passing through Normal.
  if (current != mode) {
    playOnce(switchOnSound);
    current = mode;
    startMusic(sounds, modeMusic);
  } else {
    playOnce(sounds[GameSound::Ok]);
    current = GameMode::Normal;
    startMusic(sounds, sounds[GameSound::Op]);
  }
}

int backdrop(const TitleMenu& titleMenu, GameMode mode) {
  switch (mode) {
    case GameMode::Death:
      return titleMenu.backdropDeath;
    case GameMode::Extra:
      return titleMenu.backdropExtra;
    case GameMode::Normal:
      break;
  }
  return titleMenu.backdropNormal;
}

void drawMenu(const TitleMenu& titleMenu, GameMode mode) {
  // One row below the screen: the backdrop is stretched to 481 rows.
  GfxDrawStretched(0, 0, screenWidth, screenHeight + 1,
                   backdrop(titleMenu, mode), true);
  for (int i = 0; i < itemCount; ++i) {
    const MenuItem& item = menuItems[i];
    if (i + 1 == titleMenu.cursor) {
      GfxSetBlend(2, 255);
      GfxTextFont(selectedX, item.y, item.text, titleMenu.colourSelected,
                  titleMenu.font);
    } else {
      GfxSetBlend(0, 0);
      GfxTextFont(itemX, item.y, item.text, titleMenu.colourNormal,
                  titleMenu.font);
    }
    // Ends the selected item's blend, which would otherwise leak into later draws when Exit, the
    // last item, is selected.
    GfxSetBlend(0, 0);
  }
}

}  // namespace

int titleStep(RunState& run, TitleMenu& titleMenu, const SoundTable& sounds) {
  debugSwitch(run.debugMode);
  // Both keys in one frame: Death acts first, so Extra wins.
  if (keyPressed(deathModeKey)) {
    switchMode(run.gameMode, GameMode::Death, sounds[GameSound::Metarugia],
               sounds[GameSound::Death], sounds);
  }
  if (keyPressed(extraModeKey)) {
    switchMode(run.gameMode, GameMode::Extra, sounds[GameSound::Taihou],
               sounds[GameSound::Pressure], sounds);
  }
  // Drawn before the cursor moves: a move shows from the next frame.
  drawMenu(titleMenu, run.gameMode);
  // The cursor stops at either end, silently, and does not wrap. Up and Down in one frame at 2 go
  // to 1 and back.
  if (keyPressed(Key::Up) && titleMenu.cursor > 1) {
    --titleMenu.cursor;
    playOnce(sounds[GameSound::Select]);
  }
  if (keyPressed(Key::Down) && titleMenu.cursor < itemCount) {
    ++titleMenu.cursor;
    playOnce(sounds[GameSound::Select]);
  }
  // Tested after the moves: Down and Z together at cursor 1 return 2, though this frame was drawn
  // with Start selected.
  if (keyPressed(Key::Z)) {
    playOnce(sounds[GameSound::Ok]);
    return titleMenu.cursor;
  }
  return 0;
}
