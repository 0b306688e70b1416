#include "game.h"

#include "flag_store.h"
#include "guard_record.h"
#include "key_states.h"
#include "markers.h"
#include "media_files.h"
#include "message_table.h"
#include "platform.h"
#include "player_state.h"
#include "result_screen.h"
#include "run_state.h"
#include "scene_flow.h"
#include "sound_table.h"
#include "stage_loading.h"
#include "title_menu_state.h"
#include "world_drawing.h"

namespace {

constexpr int fpsPasses = 100;

const char* const rankingFiles[3] = {
    "Data\\rank.dat", "Data\\deathmoderank.dat", "Data\\krank.dat"};

void loadTitleBackdrops(TitleMenu& menu) {
  menu.backdropNormal = loadPicture(GamePicture::TitleNormal);
  menu.backdropDeath = loadPicture(GamePicture::TitleDeath);
  // Extra mode shows the Death backdrop with its colours inverted.
  int second = loadPicture(GamePicture::TitleDeath);
  menu.backdropExtra = GfxInvert(second);
}

void loadEverything(GameObjects& game) {
  DbgPrintf("Now Loading...");
  game.resultPictures.result = loadPicture(GamePicture::ResultScreen);
  game.resultPictures.rankin = loadPicture(GamePicture::RankIn);
  // The loading text shows while the rest loads.
  GfxPresent();

  for (int mode = 0; mode < 3; ++mode) {
    game.rankings[mode] = loadRanking(rankingFiles[mode]);
  }
  game.events.events.clear();
  game.flags.flags.clear();

  loadHudImages(game.hud);
  loadTitleBackdrops(game.titleMenu);
  resetTitleMenu(game.titleMenu);

  loadMessages(game.messages.table);
  loadFlagDeclarations(game.events, game.flags, game.script);

  initPlayer(game.player, true);
  for (GuardRecord& guard : game.guards.guards) {
    resetGuard(guard, true);
  }

  loadConeImages(game.hud);
  createMarkers(game.markers);
  loadSounds(game.sounds);
  game.gameOverPicture = loadPicture(GamePicture::GameOver);
  game.schoolMapPicture = loadPicture(GamePicture::SchoolMap);

  // The same first load as resetRun's; it places the markers as well.
  loadFirstStage(*game.map, game.guards, game.events, game.markers);
  loadEveryPictureAhead();
}

// Renewed every 100 passes from the 99 frame intervals between the first
// and the hundredth pass.
void meterFrameRate(GameObjects& game) {
  ++game.fpsCounter;
  if (game.fpsCounter == 1) {
    game.fpsStart = SysMillis();
  }
  if (game.fpsCounter == fpsPasses) {
    game.fpsCounter = 0;
    game.fpsValue = static_cast<float>(
        (fpsPasses - 1) / ((SysMillis() - game.fpsStart) / 1000.0));
  }
}

}  // namespace

void resetGameRecords(GameObjects& game) {
  resetKeys();
  game = GameObjects{};
}

bool startGame(GameObjects& game) {
  // Also when a test or a tool starts the game again in the same process.
  resetGameRecords(game);
  SysSetWindowed(1);
  SysUseArchives(1);
  if (SysInit() == -1) {
    return false;
  }
  game.platformStarted = true;
  GfxUseBackBuffer();
  SysSetTitle("ツムギの夜間脱出");

  loadEverything(game);

  game.run.brightness = playBrightness;
  game.titleMenu.font = GfxCreateFont("ＭＳ 明朝", 30, 15, 0);
  DbgClear();
  startMusic(game.sounds, game.sounds[GameSound::Op]);
  return KeyIsDown(Key::Escape) == 0;
}

bool framePass(GameObjects& game) {
  if (SysPump() != 0) {
    return false;
  }
  GfxClear();
  game.playerColumn = (game.player.footX + 16) / tileSize;
  game.playerRow = (game.player.footY + 16) / tileSize;
  updateKeys();
  sceneStep(game);
  if (game.run.quit) {
    return false;  // Exit on the title: this frame is not presented
  }
  meterFrameRate(game);
  if (game.run.debugMode) {
    GfxTextFormat(450, 0, GfxRgb(100, 100, 100), "FPS:%f", game.fpsValue);
  }
  GfxPresent();
  return KeyIsDown(Key::Escape) == 0;
}

void endGame(GameObjects& game) {
  if (game.platformStarted) {
    SysEnd();
    game.platformStarted = false;
  }
  game.flags.flags.clear();
  game.events.events.clear();
  for (RankingTable& table : game.rankings) {
    table = RankingTable{};
  }
  for (GuardRecord& guard : game.guards.guards) {
    guard.route.clear();
    guard.active = false;
  }
}

int runGame() {
  GameObjects game;
  if (startGame(game)) {
    while (framePass(game)) {
    }
  }
  // A platform that could not start (no display, most often) has said why
  // on stderr; it is a failure like every other fatal error.
  bool started = game.platformStarted;
  endGame(game);
  return started ? 0 : 1;
}
