// Every frame count and position here is pinned: 22 frames of fade, 66 of
// fade-in, 51 + 82 + 181 of shot and explosions.
#include "cannon_sequence.h"

#include "media_files.h"
#include "message_table.h"
#include "platform.h"
#include "run_state.h"
#include "sound_table.h"

namespace {

constexpr int firstMessage = 5;
constexpr int secondMessage = 6;

// The steps run in order from 0, and the last goes back to 0; CannonState's -1 lies before them.
enum CannonStep {
  stepFadeOut = 0,
  stepRestore,
  stepFirstMessage,
  stepDarkCut,
  stepFadeIn,
  stepExplosion,
  stepSecondMessage,
  stepEnd
};

// Starts at 1 because CannonState's explosionPhase defaults to a literal 1, which must go on
// meaning phaseBackground.
enum ExplosionPhase { phaseBackground = 1, phaseFlight, phaseBurst };

constexpr int backgroundFrames = 50;  // the shot follows in the 51st
constexpr int burstFrames = 180;
constexpr double burstHeight = 110.0;

void drawBlack(const CannonState& cs) { GfxDraw(0, 0, cs.blackImage, false); }
void drawBackground(const CannonState& cs, int x) {
  GfxDraw(x, 0, cs.backgroundImage, false);
}

// Keeps the stored level and the draw level equal; the fades work out their next level from the
// stored one.
void setBrightness(RunState& run, int level) {
  run.brightness = level;
  setDrawBrightness(level);
}

// Step 0. Below 20 the step would be 0 and the fade would never end, so it
// ends at once.
void fadeOutStep(CannonState& cs, RunState& run) {
  if (run.fadeStep == 0) {
    run.fadeStep = run.brightness;
  }
  // fadeStep holds the level the fade began at, so the step stays constant while brightness falls.
  // From 255 the step is 12: 21 frames bring it down to 3, and the 22nd, with less than a step
  // left, sets 0 and moves on.
  int step = run.fadeStep / 20;
  if (step > 0 && run.brightness >= step) {
    setBrightness(run, run.brightness - step);
    return;
  }
  setBrightness(run, 0);
  run.fadeStep = 0;
  cs.cannonStep = stepRestore;
}

// Takes two frames after the fade: the first adds the whole of playBrightness to 0, the second
// finds it reached and moves on.
void restoreStep(CannonState& cs, RunState& run) {
  drawBlack(cs);
  if (run.brightness >= playBrightness) {
    cs.cannonStep = stepFirstMessage;
    return;
  }
  int raised = run.brightness + playBrightness;
  setBrightness(run, raised > playBrightness ? playBrightness : raised);
}

void firstMessageStep(CannonState& cs, MessageState& messages, RunState& run,
                      const SoundTable& sounds) {
  drawBlack(cs);
  if (stepTextWindow(messages, firstMessage, run.timerStopped, sounds)) {
    cs.cannonStep = stepDarkCut;
    return;
  }
  drawTextWindow(messages, firstMessage);
}

// The first frame drops brightness to 0; the second clears the flag, so that a later run of the
// sequence cuts afresh.
void darkCutStep(CannonState& cs, RunState& run) {
  drawBlack(cs);
  if (!cs.darkCutStarted) {
    cs.darkCutStarted = true;
    run.fadeStep = run.brightness;
    setBrightness(run, 0);
    return;
  }
  cs.darkCutStarted = false;
  run.fadeStep = 0;
  cs.cannonStep = stepFadeIn;
}

// Draws before raising the level, so each frame shows what the one before set, starting from 0.
// Landing exactly on playBrightness does not end the step, as the test is >; one more frame
// follows and stops the music.
void fadeInStep(CannonState& cs, RunState& run, const SoundTable& sounds) {
  drawBlack(cs);
  drawBackground(cs, 0);
  int raised = run.brightness + playBrightness / 50;
  if (raised > playBrightness) {
    setBrightness(run, playBrightness);
    stopAllMusic(sounds);
    cs.cannonStep = stepExplosion;
    return;
  }
  setBrightness(run, raised);
}

void secondMessageStep(CannonState& cs, MessageState& messages, RunState& run,
                       const SoundTable& sounds) {
  drawBlack(cs);
  bool closed =
      stepTextWindow(messages, secondMessage, run.timerStopped, sounds);
  // Also on the closing frame, which shows line 0 once more.
  drawTextWindow(messages, secondMessage);
  if (closed) {
    cs.cannonStep = stepEnd;
  }
}

void endStep(CannonState& cs, RunState& run) {
  drawBlack(cs);
  if (run.fadeStep == 0) {
    run.fadeStep = run.brightness;
  }
  setBrightness(run, 0);
  // Step 0 rather than -1 lets the sequence run again without loading its pictures anew.
  cs.cannonStep = stepFadeOut;
}

// Every picture of the scene, the explosion cells and the ball included, is
// loaded on the first frame the sequence ever runs and kept: loading the
// cells anew at every shot made a store that only grows, and a hitch at the
// shot. What is drawn, and when, is the same.
void loadSceneImages(CannonState& cs) {
  cs.blackImage = loadPicture(GamePicture::Black);
  cs.backgroundImage = loadPicture(GamePicture::ExplosionBackground);
  for (ExplosionSprite& sprite : cs.sprites) {
    loadPictureCells(GamePicture::Explosion, sprite.cells);
  }
  cs.ballImage = loadPicture(GamePicture::Cannonball);
  cs.cannonStep = stepFadeOut;
}

void setUpShot(CannonState& cs, const SoundTable& sounds) {
  cs.explosionPhase = phaseFlight;
  cs.explosionFrame = 0;
  for (int k = 0; k < 3; ++k) {
    ExplosionSprite& sprite = cs.sprites[k];
    // Cells 0, 5 and 10 of 12, so the three explosions do not animate in unison.
    sprite.cell = 5 * k;
    sprite.ticksPerCell = 5;
  }
  // With the slowing in flightPhase, y is about 110.7 on frame 81 and 109.0 on frame 82, the first
  // below burstHeight; x is then about 442. Changing a number here alters the length of the flight
  // and the place of the explosions.
  cs.cannonball = Cannonball{160.0, 282.0, 31.0 / 9.0, -38.0 / 15.0};
  playOnce(sounds[GameSound::Taihou]);
}

void backgroundPhase(CannonState& cs, const SoundTable& sounds) {
  drawBackground(cs, 0);
  if (++cs.explosionFrame > backgroundFrames) {
    setUpShot(cs, sounds);
  }
}

// Runs within the flight's last frame, after the ball is drawn, so the white covers it; the
// explosions begin on the next frame.
void burst(CannonState& cs, const SoundTable& sounds) {
  cs.explosionPhase = phaseBurst;
  cs.explosionFrame = 0;
  playOnce(sounds[GameSound::Taihou]);
  playOnce(sounds[GameSound::Taihou]);
  startMusic(sounds, sounds[GameSound::Pressure]);
  GfxFillRect(0, 0, screenWidth, screenHeight, GfxRgb(255, 255, 255), true);
}

// The ball rises ever more slowly and shrinks by a pixel every 5 frames as
// it flies away.
void flightPhase(CannonState& cs, const SoundTable& sounds) {
  Cannonball& ball = cs.cannonball;
  ball.x = ball.x + ball.vx;
  int f = ++cs.explosionFrame;
  ball.y = ball.y + ball.vy + 0.0102 * f;
  drawBackground(cs, 0);
  int shrink = 30 - f / 5;
  GfxDrawStretched(static_cast<int>(ball.x), static_cast<int>(ball.y),
                   static_cast<int>(ball.x + shrink),
                   static_cast<int>(ball.y + shrink), cs.ballImage, true);
  if (ball.y < burstHeight) {
    burst(cs, sounds);
  }
}

void drawSprite(const CannonState& cs, int k, double x, double y) {
  const ExplosionSprite& sprite = cs.sprites[k];
  GfxDraw(static_cast<int>(x), static_cast<int>(y), sprite.cells[sprite.cell],
          true);
}

void tickSprites(CannonState& cs) {
  for (ExplosionSprite& sprite : cs.sprites) {
    // The test is > after the increment, so a cell normally lasts 6 frames, not 5, and the 12
    // cells take 72. All three sprites advance, even in frames that draw only sprite 0.
    if (++sprite.tick > sprite.ticksPerCell) {
      sprite.tick = 0;
      sprite.cell = (sprite.cell + 1) % 12;
    }
  }
}

// The background shakes by 5 pixels either way, and sprites 1 and 2 flicker
// at half the frame rate.
bool burstPhase(CannonState& cs, const SoundTable& sounds) {
  double x = cs.cannonball.x;
  double y = cs.cannonball.y;
  if (cs.explosionFrame % 2 == 0) {
    drawBackground(cs, 5);
    drawSprite(cs, 0, x - 47, y - 52);
    drawSprite(cs, 1, x + 108, y + 50);
    drawSprite(cs, 2, x - 117, y - 122);
  } else {
    drawBackground(cs, -5);
    // 10 pixels left of its place in the even frames, so it moves with the background.
    drawSprite(cs, 0, x - 57, y - 52);
  }
  tickSprites(cs);
  if (++cs.explosionFrame % 10 == 0) {
    playOnce(sounds[GameSound::Taihou]);
  }
  // The count runs from 0 to 180 while drawing, which makes 181 frames; going back to
  // phaseBackground readies the next showing.
  if (cs.explosionFrame > burstFrames) {
    cs.explosionPhase = phaseBackground;
    cs.explosionFrame = 0;
    return true;
  }
  return false;
}

}  // namespace

// Draws at full brightness, then puts the draw level back to playBrightness, which the fade-in
// also left in run.brightness. A phase change takes effect on the next call.
bool playExplosion(CannonState& cs, const SoundTable& sounds) {
  GfxSetBright(255, 255, 255);
  drawBlack(cs);
  bool ended = false;
  switch (cs.explosionPhase) {
    case phaseBackground:
      backgroundPhase(cs, sounds);
      break;
    case phaseFlight:
      flightPhase(cs, sounds);
      break;
    default:
      ended = burstPhase(cs, sounds);
      break;
  }
  setDrawBrightness(playBrightness);
  return ended;
}

bool playCannonSequence(CannonState& cs, MessageState& messages, RunState& run,
                        const SoundTable& sounds) {
  // Loading sets step 0, so the same call goes on to the first frame of the fade.
  if (cs.cannonStep == -1) {
    loadSceneImages(cs);
  }
  switch (cs.cannonStep) {
    case stepFadeOut:
      fadeOutStep(cs, run);
      break;
    case stepRestore:
      restoreStep(cs, run);
      break;
    case stepFirstMessage:
      firstMessageStep(cs, messages, run, sounds);
      break;
    case stepDarkCut:
      darkCutStep(cs, run);
      break;
    case stepFadeIn:
      fadeInStep(cs, run, sounds);
      break;
    case stepExplosion:
      if (playExplosion(cs, sounds)) {
        cs.cannonStep = stepSecondMessage;
      }
      break;
    case stepSecondMessage:
      secondMessageStep(cs, messages, run, sounds);
      break;
    case stepEnd:
      endStep(cs, run);
      return true;
  }
  return false;
}
