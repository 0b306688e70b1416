#include <gtest/gtest.h>

#include "game.h"
#include "platform.h"
#include "run_state.h"
#include "shell_fixture.h"
#include "sound_table.h"
#include "tiny_png.h"
#include "title_menu_state.h"

namespace {

class FrameLoopTest : public ShellTest {};

TEST_F(FrameLoopTest, StartUpPresentsTheLoadingTextOnce) {
  long long before = SysPresentedFrames();
  start();
  EXPECT_EQ(SysPresentedFrames(), before + 1);
  EXPECT_EQ(game->run.scene, Scene::Title);
  EXPECT_EQ(game->run.gameMode, GameMode::Normal);
  EXPECT_EQ(game->run.brightness, playBrightness);
  EXPECT_EQ(game->titleMenu.cursor, 1);
  EXPECT_NE(game->titleMenu.font, -1);
  EXPECT_EQ(game->map->stageNumber, 8);
  EXPECT_EQ(game->map->scrollX, -176);
  EXPECT_EQ(game->map->scrollY, -912);
  EXPECT_EQ(musicPlaying(game->sounds), std::vector<std::string>{"op"});
  EXPECT_TRUE(pass());
  EXPECT_EQ(SysPresentedFrames(), before + 2) << "one title frame";
}

// Every picture is decoded before the first frame, the cannon's too (its
// sequence loads them on its first frame): a damaged one is missing from
// the start, with its line, instead of being found in the middle of a run.
TEST_F(FrameLoopTest, EveryPictureIsDecodedBeforeTheFirstFrame) {
  writeShellGame(dir, "");
  const std::string cut = tinyPng.substr(0, 50);
  dir.write("GameData\\Picture\\black.png", cut);
  dir.write("GameData\\Picture\\bakuhatu_anime.png", cut);
  game = std::make_unique<GameObjects>();
  testing::internal::CaptureStderr();
  ASSERT_TRUE(startGame(*game));
  std::string printed = testing::internal::GetCapturedStderr();
  for (const char* name : {"black.png", "bakuhatu_anime.png"}) {
    EXPECT_NE(printed.find(std::string("GameData/Picture/") + name +
                           ": not a picture: the IDAT chunk at byte 33 runs "
                           "past the end of the file"),
              std::string::npos)
        << name << " in:\n"
        << printed;
  }
}

// A picture loaded again after its load ahead (the title's Death backdrop,
// loaded three times at start-up; the explosion, loaded again at each shot)
// and a sound that is no sound: each is named once, however often the game
// asks for it.
TEST_F(FrameLoopTest, EachBrokenFileIsNamedOnceAWholeStartUpAndShotLong) {
  writeShellGame(dir, "");
  const std::string cut = tinyPng.substr(0, 50);
  dir.write("GameData\\Picture\\death_big.png", cut);
  dir.write("GameData\\Picture\\bakuhatu_anime.png", cut);
  dir.write("GameData\\Sound\\se\\taihou.ogg", "no sound at all");
  game = std::make_unique<GameObjects>();
  testing::internal::CaptureStderr();
  ASSERT_TRUE(startGame(*game));
  EXPECT_TRUE(pass());
  int cells[12];
  for (int shot = 0; shot < 2; ++shot) {
    for (int sprite = 0; sprite < 3; ++sprite) {
      GfxLoadStrip("GameData\\Picture\\bakuhatu_anime.png", 12, 4, 3, 144, 144,
                   cells);
    }
  }
  EXPECT_EQ(cells[0], -1);
  EXPECT_EQ(GfxLoadImage("GameData\\Picture\\death_big.png"), -1);
  std::string printed = testing::internal::GetCapturedStderr();
  const std::string pictureWhy =
      ": not a picture: the IDAT chunk at byte 33 runs past the end of the "
      "file (20 bytes and its CRC claimed, 9 there)\n";
  for (const std::string& line :
       {"GameData/Picture/death_big.png" + pictureWhy,
        "GameData/Picture/bakuhatu_anime.png" + pictureWhy,
        std::string(
            "GameData/Sound/se/taihou.ogg: not an OGG Vorbis sound\n")}) {
    size_t first = printed.find(line);
    EXPECT_NE(first, std::string::npos) << line << "in:\n" << printed;
    if (first != std::string::npos) {
      EXPECT_EQ(printed.find(line, first + 1), std::string::npos)
          << "twice: " << line << "in:\n"
          << printed;
    }
  }
}

// start() asserts that startGame returns true, so this test sets up the game itself and expects
// false.
TEST_F(FrameLoopTest, EscapeHeldWhileLoadingSkipsTheLoop) {
  writeShellGame(dir, "");
  game = std::make_unique<GameObjects>();
  KeySetDown(Key::Escape, true);
  long long before = SysPresentedFrames();
  EXPECT_FALSE(startGame(*game));
  EXPECT_EQ(SysPresentedFrames(), before + 1) << "no title frame";
}

TEST_F(FrameLoopTest, EscapeEndsTheLoopAfterThePresent) {
  start();
  long long before = SysPresentedFrames();
  EXPECT_FALSE(pass({Key::Escape}));
  EXPECT_EQ(SysPresentedFrames(), before + 1);
}

TEST_F(FrameLoopTest, ExitLeavesWithoutPresenting) {
  start();
  game->titleMenu.cursor = 4;
  long long before = SysPresentedFrames();
  EXPECT_FALSE(pass({Key::Z}));
  EXPECT_EQ(SysPresentedFrames(), before);
}

TEST_F(FrameLoopTest, FrameRateMeterEveryHundredPasses) {
  start();
  const long long first = SysPresentedFrames();
  // Headless time follows the presents: 1000 / 60 ms each, truncated.
  auto millisAt = [](long long presents) {
    return static_cast<int>(presents * 1000 / 60);
  };
  for (int p = 1; p < 100; ++p) {
    pass();
    ASSERT_EQ(game->fpsValue, 0.0f) << "pass " << p;
  }
  // Pass 100 takes the time before its own present, so 99 presents lie between it and pass 1: 99 *
  // 1000 / 60 = 1650 ms, and 99 / 1.65 = 60.
  pass();
  int ms = millisAt(first + 99) - millisAt(first);
  float expected = static_cast<float>(99 / (ms / 1000.0));
  EXPECT_EQ(game->fpsValue, expected);
  EXPECT_NEAR(game->fpsValue, 60.0f, 0.1f);
  // Unchanged through the next 99 passes, even across a slower stretch.
  const long long second = SysPresentedFrames();
  for (int p = 1; p < 100; ++p) {
    if (p == 50) {
      GfxPresent();  // a present of a fade inside a pass
    }
    pass();
    ASSERT_EQ(game->fpsValue, expected) << "pass " << p;
  }
  // The extra present makes 100 in this window, about 1667 ms for the same 99 passes, so the rate
  // drops to about 59.4.
  pass();
  int ms2 = millisAt(second + 100) - millisAt(second);
  EXPECT_EQ(game->fpsValue, static_cast<float>(99 / (ms2 / 1000.0)));
}

TEST_F(FrameLoopTest, ClosedWindowEndsTheLoop) {
  start();
  // The block runs in a child process, so the close request cannot end the loop of later tests.
  EXPECT_EXIT(
      {
        SysRequestClose();
        long long before = SysPresentedFrames();
        bool more = framePass(*game);
        std::exit(!more && SysPresentedFrames() == before ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(FrameLoopTest, RunGameReturnsZero) {
  writeShellGame(dir, "");
  EXPECT_EXIT(
      {
        KeySetDown(Key::Escape, true);
        std::exit(runGame() == 0 ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
