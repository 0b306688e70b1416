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
#include "triggers.h"
#include "world_drawing.h"

namespace {

constexpr int openingFirstMessage = 4;   // opmessage.txt
constexpr int openingSecondMessage = 9;  // opmessage2.txt

void drawWorldOf(GameObjects& game) {
  drawWorld(*game.map, game.player, game.guards, game.flags);
}

void drawGameOverPicture(const GameObjects& game) {
  GfxDraw(0, 0, game.gameOverPicture, true);
}

void resetRunOf(GameObjects& game) {
  resetRun(game.player, game.guards, *game.map, game.events, game.flags);
}

// Step 4 of a play frame: true when the world moves this frame.
bool worldMoves(GameObjects& game) {
  int answer = checkTriggers(game.events, game.flags, game.player, *game.map,
                             game.guards);
  if (answer == 1) {
    // The school stays visible under the script from its first frame on,
    // except under the rooftop finale, which is black from its first frame.
    if (!runState.eventHold) {
      if (!scriptDrawsWholeScreen()) {
        drawWorldOf(game);
      }
      runState.eventHold = true;
    }
    return false;
  }
  if (answer == 2) {
    runState.eventHold = false;
    return true;
  }
  return !runState.eventHold;
}

void moveWorld(GameObjects& game) {
  movePlayer(game.player, *game.map, game.guards);
  game.player.spotted = false;
  for (GuardRecord& guard : game.guards.guards) {
    if (guard.active) {
      updateGuard(guard, game.player, *game.map, game.guards);
    }
  }
  updateMarkers(*game.map);
  drawWorldOf(game);
}

void enterResult() {
  runState.scene = Scene::Result;
  // A script cut short by the clear must not go on in the next run.
  stopScript();
  runState.eventHold = false;
  startMusic(sounds[GameSound::Result]);
  addClearPenalty();
  if (runState.gameOverCount == 0) {
    takeNoContinueBonus();
  }
  GfxSetBright(255, 255, 255);
}

void gameOver(GameObjects& game) {
  playOnce(sounds[GameSound::Detected]);
  stopAllMusic();
  ++runState.gameOverCount;
  if (!fadeOut([&game] { drawWorldOf(game); })) {
    return;
  }
  startMusic(sounds[GameSound::GameOver]);
  fadeIn([&game] { drawGameOverPicture(game); }, Scene::GameOver);
}

int continueMusic(GameObjects& game) {
  if (game.map->stageNumber == rooftopStage) {
    return sounds[GameSound::Rooftop];
  }
  return readFlag(game.flags, "houdaiflg") ? sounds[GameSound::Pressure]
                                           : sounds.playMusic;
}

void continueFromCheckpoint(GameObjects& game) {
  playOnce(sounds[GameSound::Ok]);
  if (!fadeOut([&game] { drawGameOverPicture(game); })) {
    return;
  }
  initPlayer(game.player, false);
  setContinueStamina(game.player);
  const Checkpoint& at = runState.checkpoint;
  loadStage(*game.map, at.column, at.row, at.stageNumber, game.guards,
            game.events);
  startMusic(continueMusic(game));
  fadeIn([&game] { drawWorldOf(game); }, Scene::Play);
}

void startRun(GameObjects& game) {
  setCheckpointHere(game);
  setDrawBrightness(playBrightness);
  runState.scene = Scene::Opening;
  if (runState.gameMode == GameMode::Death) {
    writeFlag(game.flags, "Dflg", true);
  }
  startMusic(sounds[GameSound::Greeting]);
}

// The per-frame order of every message owner: step, draw, window.
bool showMessage(int message) {
  if (stepTextWindow(message)) {
    return true;
  }
  drawTextWindow(message);
  return false;
}

}  // namespace

void setCheckpointHere(GameObjects& game) {
  runState.checkpoint.stageNumber = game.map->stageNumber;
  runState.checkpoint.column = game.player.footX / tileSize;
  runState.checkpoint.row = game.player.footY / tileSize;
}

void titleScene(GameObjects& game) {
  switch (titleStep()) {
    case 1:
      startRun(game);
      break;
    case 2:
      runState.scene = Scene::Ranking;
      startMusic(sounds[GameSound::Result]);
      break;
    case 3:
      runState.scene = Scene::BgmConfig;
      break;
    case 4:
      runState.quit = true;
      break;
    default:
      break;
  }
}

void openingScene(GameObjects& game) {
  if (runState.openingStep == 0) {
    if (showMessage(openingFirstMessage)) {
      playOnce(sounds[GameSound::Tsumugi]);
      runState.openingStep = 1;
    }
    return;
  }
  if (showMessage(openingSecondMessage)) {
    setCheckpointHere(game);
    runState.openingStep = 0;
    setDrawBrightness(playBrightness);
    runState.scene = Scene::Play;
    runState.gameOverCount = 0;
    startMusic(sounds.playMusic);
  }
}

void playScene(GameObjects& game) {
  pauseKey();
  if (keyPressed(Key::RShift) && !runState.paused) {
    runState.scene = Scene::SchoolMap;
  }
  // The timer runs on while paused; only the text window and the cut-scene
  // stop it.
  if (!runState.timerStopped) {
    advanceRunTimer(runState.timer);
  }
  if (worldMoves(game) && !runState.paused) {
    moveWorld(game);
  }
  if (runState.paused) {
    drawPauseScreen(game);
    return;
  }
  bool cleared = readFlag(game.flags, "gameclear");
  if (cleared) {
    enterResult();
  }
  if (runState.debugMode) {
    drawDebugLines(game);
  }
  // A clear in the same frame as a capture stays a clear.
  if (game.player.spotted && !runState.debugMode && !cleared) {
    gameOver(game);
  }
}

void schoolMapScene(GameObjects& game) {
  GfxDraw(0, 0, game.schoolMapPicture, false);
  if (keyPressed(Key::RShift)) {
    runState.scene = Scene::Play;
  }
}

void gameOverScene(GameObjects& game) {
  drawGameOverPicture(game);
  if (keyPressed(Key::X)) {
    playOnce(sounds[GameSound::Cancel]);
    resetRunOf(game);
    runState.gameOverCount = 0;
    return;  // back on the title: a held Z does not continue as well
  }
  if (KeyIsDown(Key::Z) != 0) {
    continueFromCheckpoint(game);
  }
}

void resultScene(GameObjects& game) {
  const RunTimer& t = runState.timer;
  switch (drawResult(t.hours, t.minutes, t.seconds, currentRanking(game))) {
    case 1:
      resetRunOf(game);
      GfxSetClearColour(0, 0, 0);
      break;
    case 2:
      runState.scene = Scene::NameEntry;
      // Keys typed before the screen opened must not appear in the name.
      KeyClearChars();
      break;
    default:
      break;
  }
}

void bgmConfigScene(GameObjects&) {
  if (runSoundSettings()) {
    runState.scene = Scene::Title;
    startMusic(titleMusic());
  }
}

void rankingScene(GameObjects& game) {
  drawRanking(currentRanking(game));
  if (keyPressed(Key::Z)) {
    runState.scene = Scene::Title;
    startMusic(titleMusic());
  }
}

void nameEntryScene(GameObjects& game) {
  if (nameEntry(currentRanking(game)) == 1) {
    resetRunOf(game);
    runState.scene = Scene::Ranking;
  }
}

void sceneStep(GameObjects& game) {
  switch (runState.scene) {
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
