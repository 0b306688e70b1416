#include "replay_run.h"

#include "game.h"
#include "platform.h"
#include "trace.h"

namespace {

struct Replay {
  const ReplayInput& input;
  const GameFrameSink& sink;
  ReplaySteps steps{input.text};
  GameObjects game{};
  TraceFrame current{};
  long long pass = 0;
  long long strayStep = 0;

  // Holds the keys of the next step and types its characters, or ends the
  // run when the script is over. A recording says which of its steps were
  // waits: one met at the other kind of moment means the run has left the
  // recorded one.
  void advanceInput(bool atWait) {
    ReplayFrame step;
    std::string error;  // none: the script was read whole before
    if (!steps.next(step, error)) {
      SysRequestClose();
      return;
    }
    if (input.hasWaits && step.wait != atWait && strayStep == 0) {
      strayStep = steps.taken();
    }
    holdReplayFrame(step);
  }

  // Held while the game loads, before any present or wait.
  void holdFirstStep() {
    ReplayFrame step;
    std::string error;
    if (steps.next(step, error)) {
      holdReplayFrame(step);
    }
  }

  void afterPresent() {
    current.frame = SysPresentedFrames();
    current.pass = pass;
    sink(current.frame, traceLine(game, current), game);
    current.soundsStarted.clear();
    advanceInput(false);
  }
};

}  // namespace

long long playReplay(const ReplayInput& input, const FrameSink& sink,
                     const std::function<void()>& beforeWait) {
  return playReplayWatching(
      input,
      [&sink](long long frame, const std::string& line, const GameObjects&) {
        sink(frame, line);
      },
      beforeWait);
}

long long playReplayWatching(const ReplayInput& input,
                             const GameFrameSink& sink,
                             const std::function<void()>& beforeWait) {
  if (input.steps == 0) {
    return 0;
  }
  Replay r{input, sink};
  SysSetPresentHook([&r] { r.afterPresent(); });
  // A wait inside a frame (the name entry waiting for Backspace to be let
  // go) presents nothing, yet the player's hands move on: each wait takes
  // one frame of the script.
  SysSetWaitHook([&r, &beforeWait] {
    if (beforeWait) {
      beforeWait();
    }
    r.advanceInput(true);
  });
  SndSetPlayListener(
      [&r](int sound, int) { r.current.soundsStarted.push_back(sound); });
  r.holdFirstStep();
  if (startGame(r.game)) {
    while (true) {
      ++r.pass;
      if (!framePass(r.game)) {
        break;
      }
    }
  }
  endGame(r.game);
  SysSetPresentHook(nullptr);
  SysSetWaitHook(nullptr);
  SndSetPlayListener(nullptr);
  return r.strayStep;
}
