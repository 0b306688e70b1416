/*
 * Checks the title menu at two levels. Most tests call titleStep through step, which presses keys,
 * refreshes the key states and records the sounds of that one frame; the last test goes through
 * press and the real frame loop, because it follows scene changes. The tests set the cursor or the
 * game mode directly on the started game, then compare the answer, the new state, the sounds, the
 * music or the draw calls. A step ends with its keys released and seen as up, so that the next one
 * starts from a fresh press.
 */
#include "title_menu.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "key_states.h"
#include "platform.h"
#include "run_state.h"
#include "shell_fixture.h"
#include "sound_table.h"
#include "tiny_png.h"
#include "title_menu_state.h"

namespace {

using Plays = std::vector<std::pair<std::string, int>>;

class TitleMenuTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // A failed ASSERT in start returns only from start, but googletest then skips the test body,
    // so no test runs on a game that did not start.
    start();
  }
  // One title frame with the keys pressed; its answer and what it played.
  int step(std::initializer_list<Key> keys, Plays* plays = nullptr) {
    for (Key k : keys) {
      KeySetDown(k, true);
    }
    updateKeys();
    PlayRecorder recorder(game->sounds);
    int answer = titleStep(game->run, game->titleMenu, game->sounds);
    if (plays != nullptr) {
      *plays = recorder.plays;
    }
    for (Key k : keys) {
      KeySetDown(k, false);
    }
    // The release has to reach the key states too, or the next step would find the key still held
    // instead of newly pressed. Keys set down outside step stay down, which DebugChord uses.
    updateKeys();
    return answer;
  }
};

TEST_F(TitleMenuTest, CursorStopsAtTheEnds) {
  struct Case {
    int from;
    std::initializer_list<Key> keys;
    int to;
    Plays plays;
  };
  // Each move plays select once, and a push against an end plays nothing. From 4 with both keys,
  // Up goes to 3 and Down back to 4, two sounds; Down first would end on 3 with one.
  const Case cases[] = {
      {1, {Key::Up}, 1, {}},
      {4, {Key::Down}, 4, {}},
      {2, {Key::Up}, 1, {{"select", 1}}},
      {3, {Key::Down}, 4, {{"select", 1}}},
      // Up and Down in one frame: Up first, so only Start moves.
      {1, {Key::Up, Key::Down}, 2, {{"select", 1}}},
      {3, {Key::Up, Key::Down}, 3, {{"select", 1}, {"select", 1}}},
      {4, {Key::Up, Key::Down}, 4, {{"select", 1}, {"select", 1}}},
  };
  for (const Case& c : cases) {
    game->titleMenu.cursor = c.from;
    Plays plays;
    EXPECT_EQ(step(c.keys, &plays), 0);
    EXPECT_EQ(game->titleMenu.cursor, c.to) << "from " << c.from;
    EXPECT_EQ(plays, c.plays) << "from " << c.from;
  }
}

TEST_F(TitleMenuTest, ZAnswersTheItem) {
  for (int item = 1; item <= 4; ++item) {
    game->titleMenu.cursor = item;
    Plays plays;
    EXPECT_EQ(step({Key::Z}, &plays), item);
    EXPECT_EQ(plays, (Plays{{"ok", 1}}));
  }
  // Down and Z in one frame: the cursor moves first, Z takes the new item.
  game->titleMenu.cursor = 1;
  EXPECT_EQ(step({Key::Down, Key::Z}), 2);
}

TEST_F(TitleMenuTest, ModeKeys) {
  struct Case {
    GameMode from;
    std::initializer_list<Key> keys;
    GameMode to;
    Plays plays;
    const char* music;
  };
  const Case cases[] = {
      {GameMode::Normal,
       {deathModeKey},
       GameMode::Death,
       {{"metarugia", 1}, {"death", 3}},
       "death"},
      {GameMode::Death,
       {deathModeKey},
       GameMode::Normal,
       {{"ok", 1}, {"op", 3}},
       "op"},
      {GameMode::Normal,
       {extraModeKey},
       GameMode::Extra,
       {{"taihou", 1}, {"pressure", 3}},
       "pressure"},
      {GameMode::Extra,
       {extraModeKey},
       GameMode::Normal,
       {{"ok", 1}, {"op", 3}},
       "op"},
      {GameMode::Extra,
       {deathModeKey},
       GameMode::Death,
       {{"metarugia", 1}, {"death", 3}},
       "death"},
      // Both in one frame: the Death key first, then the Extra key.
      {GameMode::Normal,
       {deathModeKey, extraModeKey},
       GameMode::Extra,
       {{"metarugia", 1}, {"death", 3}, {"taihou", 1}, {"pressure", 3}},
       "pressure"},
  };
  for (const Case& c : cases) {
    // Only the mode is set, so the music is still what the case before left: the fifth case starts
    // in Extra with op playing. Comparing the whole list also proves that the old music stopped.
    game->run.gameMode = c.from;
    Plays plays;
    step(c.keys, &plays);
    EXPECT_EQ(game->run.gameMode, c.to) << gameModeName(c.from);
    EXPECT_EQ(plays, c.plays) << gameModeName(c.from);
    EXPECT_EQ(musicPlaying(game->sounds), std::vector<std::string>{c.music});
  }
}

TEST_F(TitleMenuTest, DebugChord) {
  EXPECT_FALSE(game->run.debugMode);
  step({debugChordPressed});
  EXPECT_FALSE(game->run.debugMode) << "F12 alone";
  KeySetDown(debugChordHeld, true);
  step({debugChordPressed});
  EXPECT_TRUE(game->run.debugMode);
  // Still held, F12 held on: no second flip until F12 is pressed again.
  KeySetDown(debugChordPressed, true);
  // The first update sees F12 go down, the second sees it held, so titleStep gets no new press.
  updateKeys();
  updateKeys();
  titleStep(game->run, game->titleMenu, game->sounds);
  EXPECT_TRUE(game->run.debugMode);
  KeySetDown(debugChordPressed, false);
  updateKeys();
  step({debugChordPressed});
  EXPECT_FALSE(game->run.debugMode);
  KeySetDown(debugChordHeld, false);
}

// The backdrop of the mode to 481 rows, then the items: the one under the
// cursor 50 pixels left and added; all drawn before the cursor moves.
TEST_F(TitleMenuTest, DrawsBackdropAndItemsBeforeTheMove) {
  dir.write("backdrop.png", tinyPng);
  game->titleMenu.backdropNormal = GfxLoadImage("backdrop.png");
  game->titleMenu.backdropDeath = GfxLoadImage("backdrop.png");
  game->titleMenu.backdropExtra = GfxLoadImage("backdrop.png");
  struct Drawn {
    int image, x1, y1, x2, y2;
    bool transparent;
    int blendMode, blendAmount;
    bool operator==(const Drawn&) const = default;
  };
  std::vector<Drawn> drawn;
  GfxSetDrawListener([&drawn](const DrawCall& c) {
    // The end corner of calls with image -1 and the blend amount of unblended calls are set to 0,
    // which keeps them out of the comparison.
    drawn.push_back({c.image, c.x1, c.y1, c.image == -1 ? 0 : c.x2,
                     c.image == -1 ? 0 : c.y2, c.transparent, c.blendMode,
                     c.blendMode == 0 ? 0 : c.blendAmount});
  });
  const std::pair<GameMode, int> modes[] = {
      {GameMode::Normal, game->titleMenu.backdropNormal},
      {GameMode::Death, game->titleMenu.backdropDeath},
      {GameMode::Extra, game->titleMenu.backdropExtra}};
  for (const auto& [mode, backdrop] : modes) {
    game->run.gameMode = mode;
    game->titleMenu.cursor = 1;
    drawn.clear();
    step({Key::Down});
    EXPECT_EQ(game->titleMenu.cursor, 2);
    // The cursor is already on 2 here, yet the first item is the one at x 250, so the frame was
    // drawn from the old value. Item n stands at y 220 + 40 * n.
    const std::vector<Drawn> expected = {{backdrop, 0, 0, 640, 481, true, 0, 0},
                                         {-1, 250, 260, 0, 0, true, 2, 255},
                                         {-1, 300, 300, 0, 0, true, 0, 0},
                                         {-1, 300, 340, 0, 0, true, 0, 0},
                                         {-1, 300, 380, 0, 0, true, 0, 0}};
    EXPECT_EQ(drawn, expected) << gameModeName(mode);
  }
  // The listener holds a reference to the local drawn, so it must be gone before the test returns.
  GfxSetDrawListener(nullptr);
}

// Returning from the ranking or the sound settings keeps the cursor.
TEST_F(TitleMenuTest, CursorAfterTheRankingAndAfterARun) {
  game->titleMenu.cursor = 2;
  press({Key::Z});
  EXPECT_EQ(game->run.scene, Scene::Ranking);
  EXPECT_EQ(musicPlaying(game->sounds), std::vector<std::string>{"result"});
  press({Key::Z});
  EXPECT_EQ(game->run.scene, Scene::Title);
  EXPECT_EQ(game->titleMenu.cursor, 2);
  EXPECT_EQ(musicPlaying(game->sounds), std::vector<std::string>{"op"});

  game->titleMenu.cursor = 3;
  press({Key::Z});
  EXPECT_EQ(game->run.scene, Scene::BgmConfig);
  press({Key::X});
  EXPECT_EQ(game->run.scene, Scene::Title);
  EXPECT_EQ(game->titleMenu.cursor, 3);
}

}  // namespace
