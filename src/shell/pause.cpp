/*
 * Toggles the pause flag together with the music, and draws the still world with the pause text
 * over it.
 */
#include "pause.h"

#include "game_objects.h"
#include "key_states.h"
#include "platform.h"
#include "run_state.h"
#include "script_state.h"
#include "sound_table.h"
#include "world_drawing.h"

namespace {

constexpr int playResume = 0;  // from where the sound was stopped

}  // namespace

void pauseKey(bool& paused, SoundTable& sounds) {
  if (!keyPressed(Key::F1)) {
    return;
  }
  if (!paused) {
    playOnce(sounds[GameSound::PauseStart]);
    // Has to come before stopAllMusic, after which no music is left playing to be found.
    findPlayingMusic(sounds);
    stopAllMusic(sounds);
    paused = true;
  } else {
    playOnce(sounds[GameSound::PauseEnd]);
    SndPlay(sounds.lastPlayingMusic, playResume);
    paused = false;
  }
}

void drawPauseScreen(const GameObjects& game) {
  drawWorld(*game.map, game.player, game.guards, game.flags, game.markers,
            game.hud, scriptPastFinale(game.script), game.run.brightness);
  GfxSetBlend(2, 255);
  GfxText(290, 225, "-Pause!-", GfxRgb(250, 250, 250));
  // Blending is put back so that later drawing is not affected.
  GfxSetBlend(0, 0);
}
