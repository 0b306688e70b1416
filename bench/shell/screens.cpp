// Drives the game headless through its screens and saves what each one
// presented: the title, the result, the name entry, the ranking, the sound
// settings and the pause. Usage: shell_screens GAME_DIR OUT_DIR. The name
// entry saves Data\rank.dat in GAME_DIR: point it at a copy.
#include <unistd.h>

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>

#include "flag_store.h"
#include "game.h"
#include "platform.h"
#include "ranking_table.h"
#include "result_screen.h"
#include "run_state.h"

namespace {

std::string outDir;

void frame(GameObjects& game, std::initializer_list<Key> down = {}) {
  for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
    KeySetDown(static_cast<Key>(k), false);
  }
  for (Key k : down) {
    KeySetDown(k, true);
  }
  framePass(game);
}

void save(const char* name) {
  std::string path = outDir + "/" + name + ".png";
  if (!GfxSavePresentedPng(path)) {
    std::fprintf(stderr, "%s: not written\n", path.c_str());
  }
}

void fillRanking(RankingTable& table) {
  const RankingEntry rows[] = {
      {"Tsumugi", 245}, {"kuro", 311}, {"night owl", 402}, {"slowpoke", 3725}};
  for (int i = 0; i < 4; ++i) {
    table.rows[i] = rows[i];
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || chdir(argv[1]) != 0) {
    std::fprintf(stderr, "usage: shell_screens GAME_DIR OUT_DIR\n");
    return 1;
  }
  outDir = argv[2];
  SysSetHeadless(true);
  auto game = std::make_unique<GameObjects>();
  if (!startGame(*game)) {
    return 1;
  }
  fillRanking(game->rankings[0]);
  frame(*game);
  save("title");

  frame(*game, {Key::Down});
  frame(*game, {});
  frame(*game, {Key::Down});
  frame(*game, {});
  frame(*game, {Key::Z});  // BGMConfig
  frame(*game, {Key::Down});
  frame(*game, {});
  save("sound_settings");
  frame(*game, {Key::X});
  frame(*game, {Key::Up});
  frame(*game, {});
  frame(*game, {Key::Up});
  frame(*game, {});

  // Straight into play, then a clear two seconds later.
  game->run.scene = Scene::Play;
  setDrawBrightness(playBrightness);
  game->run.timer = {0, 4, 12, 0};
  for (int i = 0; i < 30; ++i) {
    frame(*game);
  }
  frame(*game, {Key::F1});
  save("pause");
  frame(*game);
  frame(*game, {Key::F1});
  frame(*game);
  writeFlag(game->flags, "gameclear", true);
  frame(*game);
  for (int i = 0; i < 240 && game->rankingScreens.resultStep < 4; ++i) {
    frame(*game);
  }
  frame(*game);
  save("result");
  frame(*game, {Key::Z});
  for (int i = 0; i < 70 && game->run.scene == Scene::Result; ++i) {
    frame(*game);
  }
  for (int c : {int{'T'}, int{'s'}, int{'u'}, int{'m'}, int{'u'}, int{'g'},
                int{'i'}, int{'2'}}) {
    KeyPushChar(c);
    frame(*game);
  }
  save("name_entry");
  KeyPushChar(13);
  frame(*game);
  frame(*game);
  save("ranking");

  // A real start: the opening messages, then the first floor.
  frame(*game, {Key::Z});
  frame(*game);
  frame(*game, {Key::Z});
  frame(*game);
  save("opening");
  for (int i = 0; i < 200 && game->run.scene == Scene::Opening; ++i) {
    frame(*game, {Key::Z});
    frame(*game);
  }
  for (int i = 0; i < 40; ++i) {
    frame(*game, {Key::Up});
  }
  save("play");
  std::printf("after the opening: scene %s, timer %d:%02d.%02d\n",
              sceneName(game->run.scene), game->run.timer.minutes,
              game->run.timer.seconds, game->run.timer.frames);
  endGame(*game);
  return 0;
}
