/*
 * Flips the debug flag on a key chord and prints the state of the player, the first guard and the
 * run timer. drawDebugLines only reads the game, so its order among the frame's drawing decides
 * nothing but what lies on top.
 */
#include "debug_overlay.h"

#include "game_objects.h"
#include "key_states.h"
#include "platform.h"
#include "run_state.h"

void debugSwitch(bool& debugMode) {
  if (!keyPressed(debugChordPressed) || KeyIsDown(debugChordHeld) == 0) {
    return;
  }
  // Flipped before the message is printed, so the text names the new state.
  debugMode = !debugMode;
  DbgClear();
  DbgPrintf("%s", debugMode ? "デバッグモード:on" : "デバッグモード:off");
}

void drawDebugLines(const GameObjects& game) {
  const Colour light = GfxRgb(200, 200, 200);
  const Colour dark = GfxRgb(100, 100, 100);
  const StageMap& map = *game.map;
  int column = game.playerColumn;
  int row = game.playerRow;
  // A foot box past the map's edge has no cell: show chip 0 there.
  int chip = 0;
  if (column >= 0 && column < mapLimit && row >= 0 && row < mapLimit) {
    chip = map.baseLayer[cellIndex(column, row)];
  }
  // The chip number is checked again before it indexes AtariData; one outside the table prints 0.
  int atari = chip >= 0 && chip < chipTableSize ? map.AtariData[chip] : 0;
  GfxTextFormat(0, 0, light, "Player (x,y) = (%d,%d)", game.player.footX,
                game.player.footY);
  GfxTextFormat(0, 15, light, "m(x,y)=(%d,%d),MapChiGh = %d,AtariData = %d",
                column, row, chip, atari);
  GfxTextFormat(0, 30, light, "EnemyVisibleWidth = %d",
                static_cast<int>(game.guards.guards[0].sightLength));
  const RunTimer& t = game.run.timer;
  GfxTextFormat(450, 15, dark, "Time:%d h/%d m/%d s/%d f", t.hours, t.minutes,
                t.seconds, t.frames);
}
