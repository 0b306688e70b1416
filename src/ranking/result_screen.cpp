/*
 * Draws the screen after a clear one frame at a time and works out the time that is ranked.
 * drawResult is driven by resultStep and resultFrame, which live in RankingScreens between calls:
 * steps 0 to 4 add lines, and step 5 flashes a picture before the screen reports 2. The penalty or
 * bonus must already be on the run timer, because the lines only print it.
 */
#include "result_screen.h"

#include "key_states.h"
#include "platform.h"
#include "ranking_table.h"
#include "run_state.h"
#include "sound_table.h"

namespace {

// The counter is raised before it is tested, so a step lasts 50 calls, and 200 calls pass before Z
// is read at step 4.
constexpr int framesPerStep = 50;
constexpr int rankinFrames = 60;

void drawLines(const RankingScreens& screens, const RunState& run) {
  const Colour black = GfxRgb(0, 0, 0);
  const RunTimer& t = run.timer;
  int count = run.gameOverCount;
  GfxTextFormat(100, 120, black, "GameOver回数:%d回", count);
  if (screens.resultStep >= 2) {
    if (count > 0) {
      GfxTextFormat(100, 140, black, "ペナルティー:%d × %d = %d (秒)", count,
                    penaltyFrames / 60, count * (penaltyFrames / 60));
    } else {
      GfxTextFormat(100, 140, black, "ノーコンボーナス！: - %d (秒)",
                    noContinueBonusSeconds);
    }
  }
  if (screens.resultStep >= 3) {
    GfxSetFontSize(30);
    GfxTextFormat(100, 170, black, "ClearTime %d h %d min %d sec!", t.hours,
                  t.minutes, t.seconds);
    GfxSetFontSize(16);
  }
  if (screens.resultStep >= 4) {
    GfxSetFontSize(64);
    GfxSetFontThickness(3);
    GfxText(45, 300, "Congratulations!", black);
    // Size and thickness go back to their usual values here, or the hint below would be drawn at
    // size 64.
    GfxSetFontSize(16);
    GfxSetFontThickness(6);
    if (count == 0) {
      GfxText(100, 450, hintLine(run.gameMode), black);
    }
  }
}

// Step 5: the rank-in picture flashes on every third frame, 20 times.
int flashRankin(RankingScreens& screens, int rankinImage) {
  ++screens.resultFrame;
  if (screens.resultFrame % 3 == 0) {
    GfxDraw(0, 0, rankinImage, true);
  }
  // Calls 1 to 60 stay; the 61st resets both counters, so the next result starts at step 0.
  if (screens.resultFrame > rankinFrames) {
    screens.resultStep = 0;
    screens.resultFrame = 0;
    return 2;
  }
  return 0;
}

}  // namespace

void addClearPenalty(RunState& run) {
  int ticks = run.gameOverCount * penaltyFrames;
  for (int i = 0; i < ticks; ++i) {
    if (!run.timerStopped) {
      advanceRunTimer(run.timer);
    }
  }
}

void takeNoContinueBonus(RunTimer& t) {
  for (int i = 0; i < noContinueBonusSeconds; ++i) {
    // Borrows like a clock: 0:01:10 reaches 0:01:00 after 10 passes, 0:00:59 after 11 and 0:00:40
    // after 30. At 0:00:00 no branch is taken.
    if (t.seconds > 0) {
      --t.seconds;
    } else if (t.minutes > 0) {
      --t.minutes;
      t.seconds = 59;
    } else if (t.hours > 0) {
      --t.hours;
      t.minutes = 59;
      t.seconds = 59;
    }
  }
}

int clearTime(const RunTimer& t) {
  return t.hours * 3600 + t.minutes * 60 + t.seconds;
}

const char* hintLine(GameMode mode) {
  switch (mode) {
    case GameMode::Death:
      return "※このゲームを極めたあなたに脱帽です…次はタイトルでEキーを！※";
    case GameMode::Extra:
      return "※お見事！！あなたは伝説のツムギかもしれない※";
    case GameMode::Normal:
      break;
  }
  return "※ノーコンティニュークリア！タイトルでDキーを押してみよう※";
}

int drawResult(RankingScreens& screens, const RunState& run,
               const RankingTable& table, const ResultPictures& pictures,
               const SoundTable& sounds) {
  GfxDrawStretched(0, 0, 640, 480, pictures.result, true);
  const Colour black = GfxRgb(0, 0, 0);
  if (screens.resultStep == 5) {
    return flashRankin(screens, pictures.rankin);
  }
  if (screens.resultStep == 0) {
    GfxText(280, 10, "-リザルト-", black);
  } else {
    GfxText(280, 0, "-リザルト-", black);
    drawLines(screens, run);
  }
  GfxSetFontSize(16);
  GfxSetFontThickness(6);
  if (screens.resultFrame < framesPerStep) {
    ++screens.resultFrame;
  }
  if (screens.resultStep == 4 && keyPressed(Key::Z)) {
    int time = clearTime(run.timer);
    // Reset on both ways out; step 5 also needs its frame count to start from 0.
    screens.resultStep = 0;
    screens.resultFrame = 0;
    if (rankPlace(table, time) == 0) {
      return 1;
    }
    playOnce(sounds[GameSound::Item]);
    screens.resultStep = 5;
    return 0;
  }
  // Step 5 is excluded here because only Z with a ranked time leads to it.
  if (screens.resultFrame >= framesPerStep && screens.resultStep < 4) {
    ++screens.resultStep;
    screens.resultFrame = 0;
  }
  return 0;
}
