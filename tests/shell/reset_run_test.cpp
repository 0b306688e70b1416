// The way back to the title after a run: what resetRun puts back and what
// it keeps.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "event_table.h"
#include "flag_store.h"
#include "game_objects.h"
#include "guard_record.h"
#include "headless_fixture.h"
#include "markers.h"
#include "player_state.h"
#include "run_state.h"
#include "scene_flow.h"
#include "small_school.h"
#include "sound_table.h"
#include "stage_loading.h"
#include "stage_map.h"
#include "stage_table.h"
#include "title_menu_state.h"

namespace {

// Every stage a 3 x 2 map and, where it has one, one guard.
class ResetRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureHeadlessPlatform();
    writeTinyStages(dir);
    createMarkers(game.markers);
  }
  ScratchDir dir;
  GameObjects game;
};

TEST_F(ResetRunTest, StartsTheRunAfresh) {
  loadFlagDeclarations(game.events, game.flags, game.script);
  writeFlag(game.flags, "noteflg", true);
  // The run is first moved away from its starting values, with stage 6 instead of 8 and the timer
  // at 1, 2, 3, 4, so a reset that skipped one of them would show below.
  game.run.scene = Scene::Play;
  game.run.timer = RunTimer{1, 2, 3, 4};
  game.run.gameOverCount = 5;
  game.titleMenu.cursor = 3;
  loadStage(*game.map, 0, 0, 6, game.guards, game.events, game.markers);
  game.player.fatigue = 100;
  game.player.facing = Direction::Up;

  GfxSetBright(0, 0, 0);
  resetRun(game);

  int brightR = -1;
  // The one-pixel fill is there to make the listener report the brightness in force. brightR would
  // stay at -1 if nothing were drawn.
  GfxSetDrawListener([&brightR](const DrawCall& c) { brightR = c.brightR; });
  GfxFillRect(0, 0, 1, 1, 0, true);
  // The listener writes to a local variable, so it has to be gone before the test returns.
  GfxSetDrawListener(nullptr);
  EXPECT_EQ(brightR, 255) << "the title is drawn at full brightness";
  EXPECT_EQ(game.run.scene, Scene::Title);
  EXPECT_EQ(game.run.timer.hours + game.run.timer.minutes +
                game.run.timer.seconds + game.run.timer.frames,
            0);
  EXPECT_EQ(game.run.gameOverCount, 0);
  EXPECT_EQ(game.titleMenu.cursor, 1);
  EXPECT_FALSE(peekFlag(game.flags, "noteflg"));
  // The reset clears the value of a flag but keeps its declaration, so the name is still found in
  // the store.
  EXPECT_EQ(game.flags.flags.count("noteflg"), 1u);
  EXPECT_EQ(game.player.fatigue, 0);
  EXPECT_EQ(game.player.facing, Direction::Down);
  EXPECT_EQ(game.map->stageNumber, 8);
  EXPECT_EQ(game.map->scrollX, -176);
  EXPECT_EQ(game.map->scrollY, -912);
  EXPECT_EQ(game.map->floor, 1);
  EXPECT_EQ(game.map->widthTiles, 3);
  // An active guard shows that the title's stage came back with its guards and not just with its
  // map.
  EXPECT_TRUE(game.guards.guards[0].active);
}

TEST_F(ResetRunTest, PlaysTheTitleMusicOfTheMode) {
  game.sounds[GameSound::Op] = SndLoad(CLICK_OGG);
  game.sounds[GameSound::Death] = SndLoad(CLICK_OGG);
  game.sounds[GameSound::Pressure] = SndLoad(CLICK_OGG);
  ASSERT_NE(game.sounds[GameSound::Op], -1);
  std::vector<std::pair<int, int>> plays;
  SndSetPlayListener(
      [&plays](int sound, int mode) { plays.emplace_back(sound, mode); });
  struct Case {
    GameMode mode;
    int music;
  } cases[] = {{GameMode::Normal, game.sounds[GameSound::Op]},
               {GameMode::Death, game.sounds[GameSound::Death]},
               {GameMode::Extra, game.sounds[GameSound::Pressure]}};
  for (const Case& c : cases) {
    game.run.gameMode = c.mode;
    plays.clear();
    resetRun(game);
    // Comparing the whole list also catches a second music or a repeated start. The handles tell
    // the cases apart, since the three sounds come from the same file.
    EXPECT_EQ(plays, (std::vector<std::pair<int, int>>{{c.music, 3}}))
        << gameModeName(c.mode);
    EXPECT_EQ(SndIsPlaying(c.music), 1);
  }
  // The listener refers to the local list, so it is removed before the list goes away.
  SndSetPlayListener(nullptr);
  for (int music : {game.sounds[GameSound::Op], game.sounds[GameSound::Death],
                    game.sounds[GameSound::Pressure]}) {
    SndStop(music);
  }
}

}  // namespace
