/*
 * Runs one frame of the scene the run is in. sceneStep picks the scene function by game.run.scene,
 * and a scene moves on by having that field changed, which takes effect on the next call. A run
 * goes from title through opening and play to the result and, with a ranked time, to name entry
 * and ranking. A capture leads to the game over scene, from which the player continues at the
 * checkpoint or returns to the title through resetRun. The fades are loops of their own inside one
 * such frame.
 */
#include "scene_flow.h"

#include "debug_overlay.h"
#include "fades.h"
#include "flag_store.h"
#include "game_objects.h"
#include "guard_update.h"
#include "key_states.h"
#include "markers.h"
#include "message_table.h"
#include "pause.h"
#include "platform.h"
#include "result_screen.h"
#include "run_state.h"
#include "script_state.h"
#include "sound_settings.h"
#include "sound_table.h"
#include "stage_loading.h"
#include "stage_table.h"
#include "title_menu.h"
#include "title_menu_state.h"
#include "triggers.h"
#include "world_drawing.h"

namespace {

constexpr int openingFirstMessage = 4;   // opmessage.txt
constexpr int openingSecondMessage = 9;  // opmessage2.txt

void drawWorldOf(const GameObjects& game) {
  // The fades call this again for each frame they present, so it must read the brightness afresh
  // every time.
  drawWorld(*game.map, game.player, game.guards, game.flags, game.markers,
            game.hud, scriptPastFinale(game.script), game.run.brightness);
}

void drawGameOverPicture(const GameObjects& game) {
  GfxDraw(0, 0, game.gameOverPicture, true);
}

// Step 4 of a play frame: true when the world moves this frame.
bool worldMoves(GameObjects& game) {
  // Answer 1 sets the hold and 2 releases it. Any other answer leaves it as it was, so a held
  // world stays still until a 2 arrives, even over frames that answer neither.
  int answer = checkTriggers(
      ScriptWorld{game.events, game.flags, game.player, *game.map, game.guards,
                  game.run, game.script, game.messages, game.cannon,
                  game.markers, game.sounds, game.hud});
  if (answer == 1) {
    // The school stays visible under the script from its first frame on,
    // except under the rooftop finale, which is black from its first frame.
    if (!game.run.eventHold) {
      if (!scriptDrawsWholeScreen(game.script)) {
        drawWorldOf(game);
      }
      game.run.eventHold = true;
    }
    return false;
  }
  if (answer == 2) {
    game.run.eventHold = false;
    return true;
  }
  return !game.run.eventHold;
}

void moveWorld(GameObjects& game) {
  // The player moves first, so the guards look at this frame's position. Drawing comes last, so
  // the picture shows what the capture test will judge.
  movePlayer(game.player, *game.map, game.guards, game.run.gameMode,
             game.sounds);
  // Seen by any guard in this frame's look: the play scene's game-over test
  // and the HUD read it.
  bool seen = false;
  for (GuardRecord& guard : game.guards.guards) {
    // The loop does not stop at the first guard that sees the player, because updateGuard must
    // still run for the other active ones. Inactive guards are skipped before the call.
    if (guard.active && updateGuard(guard, game.player, *game.map, game.guards,
                                    game.run.gameMode)) {
      seen = true;
    }
  }
  game.player.spotted = seen;
  updateMarkers(game.markers, *game.map);
  drawWorldOf(game);
}

void enterResult(GameObjects& game) {
  game.run.scene = Scene::Result;
  // A script cut short by the clear must not go on in the next run.
  stopScript(game.script);
  game.run.eventHold = false;
  startMusic(game.sounds, game.sounds[GameSound::Result]);
  // With no game over this runs zero ticks, so at most one of the two adjustments changes the
  // timer. Both belong to the entry into the scene: done in resultScene they would be applied
  // again on every frame.
  addClearPenalty(game.run);
  if (game.run.gameOverCount == 0) {
    takeNoContinueBonus(game.run.timer);
  }
  GfxSetBright(255, 255, 255);
}

void gameOver(GameObjects& game) {
  playOnce(game.sounds[GameSound::Detected]);
  stopAllMusic(game.sounds);
  ++game.run.gameOverCount;
  // The world darkens to 0 before the game over picture brightens from 0, which hides the change.
  // The scene is switched only at the end of fadeIn, so closing the window during either fade
  // leaves it as it was.
  if (!fadeOut(game.run, [&game] { drawWorldOf(game); })) {
    return;
  }
  startMusic(game.sounds, game.sounds[GameSound::GameOver]);
  fadeIn(
      game.run, [&game] { drawGameOverPicture(game); }, Scene::GameOver);
}

int continueMusic(GameObjects& game) {
  // The rooftop is tested first, so its track wins even when the flag is set.
  if (game.map->stageNumber == rooftopStage) {
    return game.sounds[GameSound::Rooftop];
  }
  return readFlag(game.flags, "houdaiflg") ? game.sounds[GameSound::Pressure]
                                           : game.sounds.playMusic;
}

void continueFromCheckpoint(GameObjects& game) {
  playOnce(game.sounds[GameSound::Ok]);
  if (!fadeOut(game.run, [&game] { drawGameOverPicture(game); })) {
    return;
  }
  // The player and stage are rebuilt between the fades, while the brightness is 0. The stamina for
  // a continue is set after initPlayer so that it has the last word.
  initPlayer(game.player, false);
  setContinueStamina(game.player, game.run.gameMode);
  const Checkpoint& at = game.run.checkpoint;
  loadStage(*game.map, at.column, at.row, at.stageNumber, game.guards,
            game.events, game.markers);
  // continueMusic reads the map's stage number, so it must follow loadStage.
  startMusic(game.sounds, continueMusic(game));
  fadeIn(
      game.run, [&game] { drawWorldOf(game); }, Scene::Play);
}

void startRun(GameObjects& game) {
  setCheckpointHere(game);
  setDrawBrightness(playBrightness);
  game.run.scene = Scene::Opening;
  if (game.run.gameMode == GameMode::Death) {
    writeFlag(game.flags, "Dflg", true);
  }
  startMusic(game.sounds, game.sounds[GameSound::Greeting]);
}

// The per-frame order of every message owner: step, draw, window.
bool showMessage(GameObjects& game, int message) {
  if (stepTextWindow(game.messages, message, game.run.timerStopped,
                     game.sounds)) {
    // The window is not drawn in the frame that ends its message.
    return true;
  }
  drawTextWindow(game.messages, message);
  return false;
}

}  // namespace

void resetRun(GameObjects& game) {
  game.run.scene = Scene::Title;
  // The game mode is not reset here, so the title keeps the mode just played, and the ranking
  // shown after a name entry is the table of that mode.
  startMusic(game.sounds, titleMusic(game.sounds, game.run.gameMode));
  game.run.timer = RunTimer{};
  DbgClear();
  GfxSetBright(255, 255, 255);
  resetTitleMenu(game.titleMenu);
  clearLayers(*game.map);
  loadFlagDeclarations(game.events, game.flags, game.script);
  initPlayer(game.player, false);
  loadFirstStage(*game.map, game.guards, game.events, game.markers);
  game.run.gameOverCount = 0;
}

void setCheckpointHere(GameObjects& game) {
  game.run.checkpoint.stageNumber = game.map->stageNumber;
  // Whole division drops the position inside the tile: the checkpoint keeps a cell, not the exact
  // pixel.
  game.run.checkpoint.column = game.player.footX / tileSize;
  game.run.checkpoint.row = game.player.footY / tileSize;
}

void titleScene(GameObjects& game) {
  switch (titleStep(game.run, game.titleMenu, game.sounds)) {
    case 1:
      startRun(game);
      break;
    case 2:
      game.run.scene = Scene::Ranking;
      startMusic(game.sounds, game.sounds[GameSound::Result]);
      break;
    case 3:
      game.run.scene = Scene::BgmConfig;
      break;
    case 4:
      game.run.quit = true;
      break;
    default:
      break;
  }
}

void openingScene(GameObjects& game) {
  if (game.run.openingStep == 0) {
    if (showMessage(game, openingFirstMessage)) {
      playOnce(game.sounds[GameSound::Tsumugi]);
      game.run.openingStep = 1;
    }
    // The second message therefore starts on the next frame at the earliest.
    return;
  }
  if (showMessage(game, openingSecondMessage)) {
    setCheckpointHere(game);
    // Back to 0 for the next run, which would otherwise begin with the second message.
    game.run.openingStep = 0;
    setDrawBrightness(playBrightness);
    game.run.scene = Scene::Play;
    game.run.gameOverCount = 0;
    startMusic(game.sounds, game.sounds.playMusic);
  }
}

void playScene(GameObjects& game) {
  pauseKey(game.run.paused, game.sounds);
  if (keyPressed(Key::RShift) && !game.run.paused) {
    // The rest of this frame still runs, so a clear found below replaces the map with the result
    // scene.
    game.run.scene = Scene::SchoolMap;
  }
  // The timer runs on while paused; only the text window and the cut-scene
  // stop it.
  if (!game.run.timerStopped) {
    advanceRunTimer(game.run.timer);
  }
  // worldMoves stands first in the test, so the triggers are checked in paused frames too;
  // swapping the two terms would change that.
  if (worldMoves(game) && !game.run.paused) {
    moveWorld(game);
  }
  if (game.run.paused) {
    drawPauseScreen(game);
    // Leaves before the clear and capture tests, which are therefore made only in frames that are
    // not paused.
    return;
  }
  bool cleared = readFlag(game.flags, "gameclear");
  if (cleared) {
    enterResult(game);
  }
  if (game.run.debugMode) {
    drawDebugLines(game);
  }
  // A clear in the same frame as a capture stays a clear.
  if (game.player.spotted && !game.run.debugMode && !cleared) {
    gameOver(game);
  }
}

void schoolMapScene(GameObjects& game) {
  // The run timer is advanced only in playScene, so time and world stand still while the map is
  // open.
  GfxDraw(0, 0, game.schoolMapPicture, false);
  if (keyPressed(Key::RShift)) {
    game.run.scene = Scene::Play;
  }
}

void gameOverScene(GameObjects& game) {
  drawGameOverPicture(game);
  if (keyPressed(Key::X)) {
    playOnce(game.sounds[GameSound::Cancel]);
    resetRun(game);
    game.run.gameOverCount = 0;
    return;  // back on the title: a held Z does not continue as well
  }
  // Reads the key as held, not as newly pressed, so a Z already down continues at once.
  if (KeyIsDown(Key::Z) != 0) {
    continueFromCheckpoint(game);
  }
}

void resultScene(GameObjects& game) {
  switch (drawResult(game.rankingScreens, game.run, currentRanking(game),
                     game.resultPictures, game.sounds)) {
    case 1:
      resetRun(game);
      GfxSetClearColour(0, 0, 0);
      break;
    case 2:
      // No resetRun yet: it would zero the run timer, which the name entry still needs.
      game.run.scene = Scene::NameEntry;
      // Keys typed before the screen opened must not appear in the name.
      KeyClearChars();
      break;
    default:
      break;
  }
}

void bgmConfigScene(GameObjects& game) {
  if (runSoundSettings(game.sounds)) {
    game.run.scene = Scene::Title;
    startMusic(game.sounds, titleMusic(game.sounds, game.run.gameMode));
  }
}

void rankingScene(GameObjects& game) {
  drawRanking(currentRanking(game));
  if (keyPressed(Key::Z)) {
    game.run.scene = Scene::Title;
    startMusic(game.sounds, titleMusic(game.sounds, game.run.gameMode));
  }
}

void nameEntryScene(GameObjects& game) {
  if (nameEntry(game.rankingScreens.enteredName, currentRanking(game),
                game.run.timer, game.resultPictures.result, game.sounds) == 1) {
    resetRun(game);
    // Must follow resetRun, which sets the title scene. The title music it started plays on under
    // the ranking.
    game.run.scene = Scene::Ranking;
  }
}

void sceneStep(GameObjects& game) {
  // There is no default, so a new scene without a case here would do nothing in its frames.
  switch (game.run.scene) {
    case Scene::Title:
      titleScene(game);
      break;
    case Scene::Opening:
      openingScene(game);
      break;
    case Scene::Play:
      playScene(game);
      break;
    case Scene::SchoolMap:
      schoolMapScene(game);
      break;
    case Scene::GameOver:
      gameOverScene(game);
      break;
    case Scene::Result:
      resultScene(game);
      break;
    case Scene::BgmConfig:
      bgmConfigScene(game);
      break;
    case Scene::Ranking:
      rankingScene(game);
      break;
    case Scene::NameEntry:
      nameEntryScene(game);
      break;
  }
}
