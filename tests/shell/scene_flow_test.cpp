/*
 * Drives the game from scene to scene with key presses, one pass at a time, and checks the scene,
 * timer, music and draws each path leaves behind. Most tests start the game, begin a run, then set
 * flags, timers or an event file directly so that the next pass takes the wanted path. Fades run
 * inside a single pass and present their own frames, so counts of presented frames can exceed
 * counts of passes. The timer's carry and the fades also have tests of their own, since the scene
 * tests rely on both.
 */
#include "scene_flow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cannon_sequence.h"
#include "debug_overlay.h"
#include "event_table.h"
#include "fades.h"
#include "first_stage.h"
#include "flag_store.h"
#include "platform.h"
#include "ranking_table.h"
#include "result_screen.h"
#include "run_state.h"
#include "script_state.h"
#include "shell_fixture.h"
#include "sound_table.h"
#include "stage_loading.h"
#include "stage_table.h"
#include "tiny_png.h"
#include "title_menu_state.h"
#include "triggers.h"
#include "world_drawing.h"

namespace {

// Timers are compared as unpadded text, so a failure prints both values in readable form: {0, 1,
// 40, 31} becomes 0:1:40.31.
std::string show(const RunTimer& t) {
  return std::to_string(t.hours) + ":" + std::to_string(t.minutes) + ":" +
         std::to_string(t.seconds) + "." + std::to_string(t.frames);
}

// Each pair holds a timer and its value one frame later. Frames, seconds and minutes carry at 60,
// while the hours have no cap at two digits: 99:59:59.59 goes on to 100:0:0.0.
TEST(RunTimer, Carries) {
  const std::pair<RunTimer, RunTimer> cases[] = {
      {{0, 0, 0, 0}, {0, 0, 0, 1}},       {{0, 0, 0, 59}, {0, 0, 1, 0}},
      {{0, 0, 59, 59}, {0, 1, 0, 0}},     {{0, 59, 59, 59}, {1, 0, 0, 0}},
      {{99, 59, 59, 59}, {100, 0, 0, 0}},
  };
  for (const auto& [before, after] : cases) {
    RunTimer t = before;
    advanceRunTimer(t);
    EXPECT_EQ(show(t), show(after)) << show(before);
  }
}

class FadeTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    start();
    // Set after start(), when the game exists and the loading frame is past, so seen gets one
    // brightness for each frame the fade presents.
    SysSetPresentHook([this] { seen.push_back(game->run.brightness); });
  }
  std::vector<int> seen;
};

TEST_F(FadeTest, SixtyFiveFramesEachWay) {
  game->run.brightness = playBrightness;
  int draws = 0;
  EXPECT_TRUE(fadeOut(game->run, [&draws] { ++draws; }));
  // The brightness moves by 2 a frame and the step comes before the present: the first frame shows
  // 128, the 65th shows 0. On the way back they show 2 and 130.
  ASSERT_EQ(seen.size(), 65u);
  EXPECT_EQ(seen.front(), 128);
  EXPECT_EQ(seen.back(), 0);
  EXPECT_EQ(draws, 65);
  EXPECT_EQ(game->run.brightness, 0);
  EXPECT_EQ(game->run.fadeStep, 0);

  seen.clear();
  // fadeIn switches to the scene it is given once it is done, so the run starts from a different
  // one to make the switch visible.
  game->run.scene = Scene::Play;
  EXPECT_TRUE(fadeIn(
      game->run, [] {}, Scene::GameOver));
  ASSERT_EQ(seen.size(), 65u);
  EXPECT_EQ(seen.front(), 2);
  EXPECT_EQ(seen.back(), 130);
  EXPECT_EQ(game->run.brightness, playBrightness);
  EXPECT_EQ(game->run.scene, Scene::GameOver);
}

TEST_F(FadeTest, DarkStartEndsToo) {
  // From under 50 a fiftieth is 0; the fade still ends, one level a frame.
  game->run.brightness = 3;
  EXPECT_TRUE(fadeOut(game->run, [] {}));
  EXPECT_EQ(seen, (std::vector<int>{2, 1, 0}));
}

TEST_F(FadeTest, ClosingTheWindowEndsTheFadeWithoutTheSwitch) {
  // The close request is made in a child process, which keeps it away from the other tests. The
  // child reports its result through the exit code.
  EXPECT_EXIT(
      {
        game->run.brightness = 0;
        game->run.scene = Scene::Play;
        int frames = 0;
        bool done = fadeIn(
            game->run,
            [&frames] {
              // The close comes during the tenth draw, and the count must stay at 10: the fade
              // draws no further frame, returns false and leaves the scene at Play.
              if (++frames == 10) {
                SysRequestClose();
              }
            },
            Scene::GameOver);
        std::exit(!done && frames == 10 && game->run.scene == Scene::Play ? 0
                                                                          : 1);
      },
      testing::ExitedWithCode(0), "");
}

class SceneFlowTest : public ShellTest {};

TEST_F(SceneFlowTest, StartOpeningAndPlay) {
  start();
  PlayRecorder recorder(game->sounds);
  press({Key::Z});
  EXPECT_EQ(game->run.scene, Scene::Opening);
  // The checkpoint is set as soon as the run starts, to stage 8, column 15, row 36, so a game over
  // has a place to return to before any other is reached.
  EXPECT_EQ(game->run.checkpoint.stageNumber, 8);
  EXPECT_EQ(game->run.checkpoint.column, 15);
  EXPECT_EQ(game->run.checkpoint.row, 36);
  EXPECT_FALSE(peekFlag(game->flags, "Dflg"));
  EXPECT_EQ(musicPlaying(game->sounds), std::vector<std::string>{"greeting"});
  // Drops what the start itself played, so the list below holds the sounds of the opening alone.
  recorder.plays.clear();
  pressZWhile(Scene::Opening);
  EXPECT_EQ(game->run.scene, Scene::Play);
  // Both opening messages are empty here: one Z closes each.
  EXPECT_EQ(recorder.plays,
            (std::vector<std::pair<std::string, int>>{
                {"ok", 1}, {"tsumugi", 1}, {"ok", 1}, {"play", 3}}));
  EXPECT_EQ(game->run.openingStep, 0);
  EXPECT_EQ(game->run.gameOverCount, 0);
  EXPECT_EQ(show(game->run.timer), "0:0:0.0") << "stopped by the messages";
  pass();
  EXPECT_EQ(show(game->run.timer), "0:0:0.1");
}

TEST_F(SceneFlowTest, ZHeldThroughTheStartDoesNotActTwice) {
  start();
  pass({Key::Z});
  ASSERT_EQ(game->run.scene, Scene::Opening);
  // Z stays down from the pass that started the run. A message closes on a new press, so these ten
  // passes change nothing until the pass without keys lets Z go.
  for (int i = 0; i < 10; ++i) {
    pass({Key::Z});
  }
  EXPECT_EQ(game->run.openingStep, 0) << "the first message is still open";
  pass();
  pass({Key::Z});
  EXPECT_EQ(game->run.openingStep, 1);
}

TEST_F(SceneFlowTest, DebugLinesOffTheMap) {
  start();
  startRun();
  game->run.debugMode = true;
  game->player.footX = -5000;
  game->player.footY = 9000;
  pass();
  // Integer division cuts towards zero, also below it: (-5000 + 16) / 32 is -155, and (9000 + 16)
  // / 32 is 281. Neither is a cell of the map, which is what the debug lines must cope with.
  EXPECT_EQ(game->playerColumn, (-5000 + 16) / 32);
  EXPECT_EQ(game->playerRow, (9000 + 16) / 32);
  drawDebugLines(*game);  // no cell there: shown as chip 0, no crash
}

// checkTriggers answering 1, 1, 2: the scene draws the world once when the
// script takes hold (the script draws the frames after), the heroine stands
// still while it runs and walks again in the frame it ends.
TEST_F(SceneFlowTest, ScriptHoldsTheWorld) {
  start();
  startRun();
  // The stage's own events are removed first, so the one in the new file, on the tile where the
  // run starts, is the one that answers.
  game->events.events.clear();
  dir.write(StageTable[firstStage.stageNumber].eventFile,
            "column,row,mode,conditions,commands\r\n"
            "15,36,0,zonst,sound(2),sound(2),sound(2)\r\n");
  loadEventFile(StageTable[firstStage.stageNumber].eventFile, game->events);
  dir.write("frame.png", tinyPng);
  // The stamina frame is drawn together with the world, so giving it an image of its own lets the
  // listener count world draws by that handle.
  game->hud.staminaFrame = GfxLoadImage("frame.png");
  int worldDraws = 0;
  GfxSetDrawListener([this, &worldDraws](const DrawCall& call) {
    worldDraws += call.image == game->hud.staminaFrame ? 1 : 0;
  });
  pass();  // Z let go after the opening
  struct Frame {
    bool hold;
    bool moved;
  };
  // One row per sound command: two frames in which the script holds the world, then the frame that
  // runs the last command and lets go.
  const Frame frames[] = {{true, false}, {true, false}, {false, true}};
  std::vector<int> draws;
  for (size_t i = 0; i < std::size(frames); ++i) {
    const int scrollX = game->map->scrollX;
    worldDraws = 0;
    // Z sets off the event and Right asks for a step in the same pass, so an unchanged scroll
    // position proves that the script held her back.
    pass({Key::Z, Key::Right});
    draws.push_back(worldDraws);
    EXPECT_EQ(game->run.eventHold, frames[i].hold) << "frame " << i;
    EXPECT_EQ(game->map->scrollX != scrollX, frames[i].moved) << "frame " << i;
  }
  GfxSetDrawListener(nullptr);
  game->hud.staminaFrame = -1;
  EXPECT_EQ(draws[0], draws[1] + 1) << "the scene's own draw, first frame";
  EXPECT_EQ(draws[2], draws[1] + 1) << "the world moved and was drawn";
}

// The play frame that starts the rooftop finale draws no school under it:
// the screen is black from the first frame of the fade on.
TEST_F(SceneFlowTest, TheRooftopFinaleIsBlackFromItsFirstFrame) {
  start();
  startRun();
  const StageRow& rooftop = StageTable[11];
  dir.write(rooftop.eventFile,
            "column,row,mode,conditions,commands\r\n"
            "2,2,0,zonst,okuzyouevent(),gameclear(1)\r\n");
  // The event file has to be written before this call, which loads the stage's events. She is put
  // on tile 2,2, where the event waits.
  loadStage(*game->map, 2, 2, 11, game->guards, game->events, game->markers);
  dir.write("frame.png", tinyPng);
  game->hud.staminaFrame = GfxLoadImage("frame.png");
  int worldDraws = 0;
  GfxSetDrawListener([this, &worldDraws](const DrawCall& call) {
    worldDraws += call.image == game->hud.staminaFrame ? 1 : 0;
  });
  // A pass without keys gives the count of a normal frame to compare with, and makes the Z that
  // follows a new press.
  pass();
  ASSERT_EQ(worldDraws, 1) << "the school is drawn before the finale";
  std::vector<int> brightness;
  for (int frame = 0; frame < 22; ++frame) {
    worldDraws = 0;
    pass(frame == 0 ? std::initializer_list<Key>{Key::Z}
                    : std::initializer_list<Key>{});
    EXPECT_EQ(worldDraws, 0) << "frame " << frame << " of the fade";
    brightness.push_back(game->run.brightness);
  }
  GfxSetDrawListener(nullptr);
  game->hud.staminaFrame = -1;
  EXPECT_TRUE(game->run.eventHold);
  // The first frame goes from 130 to 124, a step of 6. At that rate 21 frames leave 4 and the 22nd
  // reaches 0, hence the length of the loop.
  EXPECT_EQ(brightness.front(), 124);
  EXPECT_EQ(brightness.back(), 0);
}

// After the shot the landing closes the run: the school is drawn under the
// closing lines, the stamina and floor pictures are not, up to the clear's
// own frame. Another script keeps them.
TEST_F(SceneFlowTest, NoHudAfterTheCannonShotUpToTheClear) {
  struct Case {
    const char* commands;
    bool hud;
  };
  const Case cases[] = {
      {"okuzyouevent(),sound(1),gameclear(1)", false},
      {"sound(2),sound(1),gameclear(1)", true},
  };
  // Both cases end with the same two commands and differ in the first, so the cannon shot alone
  // accounts for the missing stamina picture.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.commands);
    start();
    startRun();
    dir.write(StageTable[11].eventFile,
              std::string("column,row,mode,conditions,commands\r\n"
                          "2,2,0,zonst,") +
                  c.commands + "\r\n");
    loadStage(*game->map, 2, 2, 11, game->guards, game->events, game->markers);
    dir.write("frame.png", tinyPng);
    game->hud.staminaFrame = GfxLoadImage("frame.png");
    // The rooftop's sky stands for the school: it is drawn with it.
    game->hud.skyBackground = GfxLoadImage("frame.png");
    // The shot is past: its last step ends the finale in its first frame.
    game->cannon.cannonStep = 7;
    int hudDraws = 0;
    int skyDraws = 0;
    GfxSetDrawListener([this, &hudDraws, &skyDraws](const DrawCall& call) {
      hudDraws += call.image == game->hud.staminaFrame ? 1 : 0;
      skyDraws += call.image == game->hud.skyBackground ? 1 : 0;
    });
    pass();
    pass({Key::Z});  // the finale (or the first sound)
    ASSERT_GE(game->script.event, 0) << "the script runs";
    // Two frames remain: one for sound(1) and one for gameclear(1). The second already changes the
    // scene to Result but must still draw the school.
    for (int frame = 0; frame < 2; ++frame) {
      hudDraws = 0;
      skyDraws = 0;
      pass();
      EXPECT_GT(skyDraws, 0) << "frame " << frame << ": the school is drawn";
      EXPECT_EQ(hudDraws > 0, c.hud) << "frame " << frame;
    }
    GfxSetDrawListener(nullptr);
    game->hud.staminaFrame = -1;
    game->hud.skyBackground = -1;
    EXPECT_EQ(game->run.scene, Scene::Result) << "the clear's frame was last";
  }
}

// The debug lines show the tile she stood on when the frame began.
TEST_F(SceneFlowTest, PlayerTileBeforeTheMove) {
  start();
  startRun();
  bool crossed = false;
  for (int i = 0; i < 40; ++i) {
    const int before = game->player.footX;
    pass({Key::Right});
    // The column belongs to the position before the step. With footX at 480 it is (480 + 16) / 32
    // = 15, and it becomes 16 once a frame begins at 496 or more.
    ASSERT_EQ(game->playerColumn, (before + 16) / 32) << "pass " << i;
    crossed = crossed || (game->player.footX + 16) / 32 != game->playerColumn;
  }
  // Without a pass that ends in another column than it began, the check above could not tell the
  // old position from the new one.
  EXPECT_TRUE(crossed) << "she walked into the next column";
}

// Texts are drawn as pictures of no image; the world here draws none.
TEST_F(SceneFlowTest, DebugLinesAndTheFrameRateLine) {
  start();
  startRun();
  game->run.debugMode = true;
  std::vector<std::pair<int, int>> texts;
  GfxSetDrawListener([&texts](const DrawCall& c) {
    if (c.image == -1) {
      texts.emplace_back(c.x1, c.y1);
    }
  });
  pass();
  // The list fixes the order as well as the places. The frame rate at 450,0 comes last both here
  // and in the pause, where the debug lines are left out.
  EXPECT_EQ(texts, (std::vector<std::pair<int, int>>{
                       {0, 0}, {0, 15}, {0, 30}, {450, 15}, {450, 0}}));
  texts.clear();
  pass({Key::F1});
  ASSERT_TRUE(game->run.paused);
  EXPECT_EQ(texts, (std::vector<std::pair<int, int>>{{290, 225}, {450, 0}}))
      << "paused: the pause text and the frame rate only";
  GfxSetDrawListener(nullptr);
}

TEST_F(SceneFlowTest, DeathModeSetsItsFlagAtStart) {
  start();
  // Set on the title, before Z starts the run, because the start is what turns the mode into the
  // flag. In normal mode the flag stays off.
  game->run.gameMode = GameMode::Death;
  press({Key::Z});
  EXPECT_TRUE(peekFlag(game->flags, "Dflg"));
}

TEST_F(SceneFlowTest, SchoolMapStopsTheTimer) {
  start();
  startRun();
  game->run.timer = {0, 0, 0, 10};
  press({Key::RShift});
  // The frame that opened it still ran as play.
  EXPECT_EQ(game->run.scene, Scene::SchoolMap);
  EXPECT_EQ(show(game->run.timer), "0:0:0.11");
  for (int i = 0; i < 30; ++i) {
    pass();
  }
  EXPECT_EQ(show(game->run.timer), "0:0:0.11");
  // The closing frame still runs as the map, so the timer stays at 11 until the next pass, the
  // first one that is play again.
  pass({Key::RShift});
  EXPECT_EQ(game->run.scene, Scene::Play);
  pass();
  EXPECT_EQ(show(game->run.timer), "0:0:0.12");
}

TEST_F(SceneFlowTest, PauseKeepsTheTimerRunningAndBlocksTheMap) {
  start();
  startRun();
  press({Key::F1});
  EXPECT_TRUE(game->run.paused);
  RunTimer before = game->run.timer;
  pass({Key::RShift});
  EXPECT_EQ(game->run.scene, Scene::Play) << "no school map while paused";
  pass();
  // The pause does not stop the clock: one pass with RShift and one without add two frames.
  // Comparing the frames alone works because the run is too short to carry into seconds.
  EXPECT_EQ(game->run.timer.frames, before.frames + 2);
  press({Key::F1});
  EXPECT_FALSE(game->run.paused);
}

TEST_F(SceneFlowTest, CaughtFadesIntoGameOverAndContinues) {
  start(watchingGuard);
  startRun();
  game->run.checkpoint = {8, 15, 36};
  long long before = SysPresentedFrames();
  PlayRecorder recorder(game->sounds);
  pass();
  // One pass holds the whole capture: 65 frames of fade out, 65 of fade in, and the present of the
  // pass itself.
  EXPECT_EQ(SysPresentedFrames(), before + 65 + 65 + 1);
  EXPECT_EQ(game->run.scene, Scene::GameOver);
  EXPECT_EQ(game->run.gameOverCount, 1);
  EXPECT_EQ(game->run.brightness, playBrightness);
  EXPECT_EQ(recorder.plays.front(),
            (std::pair<std::string, int>{"detected", 1}));
  EXPECT_EQ(musicPlaying(game->sounds), std::vector<std::string>{"game over"});

  writeFlag(game->flags, "noteflg", true);
  game->run.timer = {0, 3, 0, 0};
  // Two tiles off the checkpoint, so the 480 expected below, 15 * 32, can only come from putting
  // her back.
  game->player.footX += 64;
  before = SysPresentedFrames();
  pass({Key::Z});
  EXPECT_EQ(SysPresentedFrames(), before + 65 + 65 + 1);
  EXPECT_EQ(game->run.scene, Scene::Play);
  EXPECT_EQ(game->player.footX, 480) << "back on the checkpoint tile";
  EXPECT_EQ(game->map->scrollX, -176);
  EXPECT_TRUE(peekFlag(game->flags, "noteflg")) << "flags kept";
  EXPECT_EQ(game->run.gameOverCount, 1);
  // Continuing keeps the time already spent, and the pass that fades back into play adds no frame
  // to it.
  EXPECT_EQ(show(game->run.timer), "0:3:0.0");
  EXPECT_EQ(musicPlaying(game->sounds), std::vector<std::string>{"play"});
}

TEST_F(SceneFlowTest, ContinueMusicByStageAndFlag) {
  start(watchingGuard);
  startRun();
  struct Case {
    int stage;
    bool houdai;
    const char* music;
  };
  // Stage 11 has its own music whatever the flag says. On stages 9 and 8 the flag decides between
  // pressure and play.
  const Case cases[] = {{11, false, "rooftop"},
                        {11, true, "rooftop"},
                        {9, true, "pressure"},
                        {8, false, "play"}};
  for (const Case& c : cases) {
    // The scene is set by hand, so each case tests the continue without a capture before it.
    game->run.scene = Scene::GameOver;
    game->run.checkpoint = {c.stage, 2, 2};
    writeFlag(game->flags, "houdaiflg", c.houdai);
    pass({Key::Z});
    EXPECT_EQ(game->map->stageNumber, c.stage);
    EXPECT_EQ(musicPlaying(game->sounds), std::vector<std::string>{c.music})
        << c.stage;
  }
}

TEST_F(SceneFlowTest, GivingUpResetsTheRun) {
  start(watchingGuard);
  startRun();
  pass();
  ASSERT_EQ(game->run.scene, Scene::GameOver);
  game->titleMenu.cursor = 3;
  PlayRecorder recorder(game->sounds);
  // Both keys go down in one pass: X has to win, and the title it leads to must not take the same
  // Z as a choice.
  pass({Key::X, Key::Z});
  EXPECT_EQ(game->run.scene, Scene::Title) << "a held Z does not continue";
  EXPECT_EQ(recorder.plays.front(), (std::pair<std::string, int>{"cancel", 1}));
  EXPECT_EQ(game->run.gameOverCount, 0);
  EXPECT_EQ(show(game->run.timer), "0:0:0.0");
  EXPECT_EQ(game->titleMenu.cursor, 1);
  EXPECT_EQ(musicPlaying(game->sounds), std::vector<std::string>{"op"});
}

TEST_F(SceneFlowTest, DebugModeCannotBeCaught) {
  start(watchingGuard);
  // Set before the run begins, because in the other tests this guard catches her in the first pass
  // after startRun().
  game->run.debugMode = true;
  startRun();
  for (int i = 0; i < 5; ++i) {
    pass();
  }
  EXPECT_EQ(game->run.scene, Scene::Play);
  EXPECT_EQ(game->run.gameOverCount, 0);
}

TEST_F(SceneFlowTest, ClearResultNameEntryRanking) {
  start();
  startRun();
  game->run.timer = {0, 2, 10, 30};
  writeFlag(game->flags, "gameclear", true);
  pass();
  EXPECT_EQ(game->run.scene, Scene::Result);
  // The clearing frame still counts, which makes 0:2:10.31, and then 30 seconds come off for a run
  // without a game over.
  EXPECT_EQ(show(game->run.timer), "0:1:40.31") << "no game over: 30 s off";
  EXPECT_EQ(musicPlaying(game->sounds), std::vector<std::string>{"result"});
  // Jumps to the step that waits for Z, so the test need not sit through the ones before it.
  game->rankingScreens.resultStep = 4;
  KeyPushChar('q');  // typed before the name entry: dropped
  press({Key::Z});
  EXPECT_EQ(game->rankingScreens.resultStep, 5);
  // The bound keeps a result screen that never ends from hanging the test. The check after the
  // loop then reports it.
  for (int i = 0; i < 61 && game->run.scene == Scene::Result; ++i) {
    pass();
  }
  ASSERT_EQ(game->run.scene, Scene::NameEntry);
  // One character is typed per pass, and 13, the carriage return, confirms the name. The int{}
  // casts give the list a single element type.
  for (int c : {int{'a'}, int{'b'}, 13}) {
    KeyPushChar(c);
    pass();
  }
  EXPECT_EQ(game->run.scene, Scene::Ranking);
  EXPECT_EQ(musicPlaying(game->sounds), std::vector<std::string>{"op"});
  EXPECT_EQ(game->rankings[0].rows[0].name, "ab");
  // The table keeps whole seconds: 0:1:40.31 is 60 + 40 = 100, and the 31 frames are dropped.
  EXPECT_EQ(game->rankings[0].rows[0].time, 100);
  // Reads the file back, which shows that the new row was saved and not just held in memory.
  EXPECT_EQ(loadRanking("Data\\rank.dat").rows[0].time, 100);
  EXPECT_FALSE(peekFlag(game->flags, "gameclear")) << "the run was reset";
  press({Key::Z});
  EXPECT_EQ(game->run.scene, Scene::Title);
}

// Seen in the very frame the run is cleared: the clear wins, with no game
// over and the penalty of the earlier ones added once.
TEST_F(SceneFlowTest, AClearAndACaptureInOneFrameStayAClear) {
  start(watchingGuard);
  startRun();
  game->run.gameOverCount = 2;
  game->run.timer = {0, 1, 0, 0};
  writeFlag(game->flags, "gameclear", true);
  int detected = 0;
  SndSetPlayListener([this, &detected](int sound, int) {
    detected += sound == game->sounds[GameSound::Detected] ? 1 : 0;
  });
  pass();
  // Makes sure that the capture really was due in this frame. Otherwise the test would pass
  // without the two ever meeting.
  EXPECT_TRUE(game->player.spotted) << "the guard saw her in that frame";
  EXPECT_EQ(game->run.scene, Scene::Result);
  EXPECT_EQ(game->run.gameOverCount, 2);
  // One frame and 10 seconds for each of the two game overs: 0:1:0.0 becomes 0:1:20.1.
  EXPECT_EQ(show(game->run.timer), "0:1:20.1") << "two penalties, once";
  pass();
  EXPECT_EQ(game->run.scene, Scene::Result);
  EXPECT_EQ(detected, 0);
}

// gameclear(1) before the script's last command: the clear leaves the play
// scene with the script unfinished; the next run must not inherit it.
TEST_F(SceneFlowTest, AClearInTheMiddleOfAScriptEndsIt) {
  start();
  // Times of 0 leave no place for this run, so the result screen leads straight to the title
  // instead of the name entry.
  for (RankingEntry& row : game->rankings[0].rows) {
    row = {"fast", 0};
  }
  dir.write(StageTable[firstStage.stageNumber].eventFile,
            "column,row,mode,conditions,commands\r\n"
            "15,36,0,zonst&!gameclear,gameclear(1),sound(2),sound(2)\r\n");
  loadEventFile(StageTable[firstStage.stageNumber].eventFile, game->events);
  startRun();
  pass();
  pass({Key::Z});
  ASSERT_EQ(game->run.scene, Scene::Result);
  EXPECT_FALSE(game->run.eventHold);
  // -1 stands for no running script. Two sound commands were still to come, so the clear itself
  // must have ended it.
  EXPECT_EQ(game->script.event, -1);
  pass();
  game->rankingScreens.resultStep = 4;
  press({Key::Z});
  ASSERT_EQ(game->run.scene, Scene::Title) << "no ranking place";
  pass();
  startRun();
  pass();
  const int scrollX = game->map->scrollX;
  pass({Key::Right});
  EXPECT_FALSE(game->run.eventHold);
  EXPECT_NE(game->map->scrollX, scrollX) << "the next run moves";
}

TEST_F(SceneFlowTest, ClearWithGameOversAndNoPlace) {
  start();
  startRun();
  // Table 2 is the one for Extra mode. Its rows of 5 seconds all beat the 80 seconds this run ends
  // with, so no name is asked for.
  for (RankingEntry& row : game->rankings[2].rows) {
    row = {"fast", 5};
  }
  game->run.gameMode = GameMode::Extra;
  game->run.gameOverCount = 3;
  game->run.timer = {0, 0, 50, 0};
  writeFlag(game->flags, "gameclear", true);
  pass();
  // The penalty replaces the bonus as soon as there is a game over: 50 seconds and one frame, plus
  // 3 * 10 seconds, is 0:1:20.1.
  EXPECT_EQ(show(game->run.timer), "0:1:20.1") << "3 game overs: 30 s on";
  game->rankingScreens.resultStep = 4;
  press({Key::Z});
  EXPECT_EQ(game->run.scene, Scene::Title);
  EXPECT_EQ(musicPlaying(game->sounds), std::vector<std::string>{"pressure"});
}

}  // namespace
