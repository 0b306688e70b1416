#include "replay_run.h"

#include "game.h"
#include "platform.h"
#include "trace.h"

namespace {

struct Replay {
  const ReplayInput& input;
  const FrameSink& sink;
  GameObjects game;
  TraceFrame current;
  long long pass = 0;
  size_t cursor = 0;  // the input frame whose keys are held now, from 1

  // Holds exactly the keys of input frame n (from 1) and types its
  // characters.
  void applyFrame(size_t n) {
    cursor = n;
    holdReplayFrame(input.frames[n - 1]);
  }

  long long strayStep = 0;

  // The next input frame, or the end of the run when the script is over.
  // A recording says which of its steps were waits: one met at the other
  // kind of moment means the run has left the recorded one.
  void advanceInput(bool atWait) {
    if (cursor < input.frames.size()) {
      bool recordedWait = input.frames[cursor].wait;
      if (input.hasWaits && recordedWait != atWait && strayStep == 0) {
        strayStep = static_cast<long long>(cursor) + 1;
      }
      applyFrame(cursor + 1);
    } else {
      SysRequestClose();
    }
  }

  void afterPresent() {
    current.frame = SysPresentedFrames();
    current.pass = pass;
    sink(current.frame, traceLine(game, current));
    current.soundsStarted.clear();
    advanceInput(false);
  }
};

}  // namespace

long long playReplay(const ReplayInput& input, const FrameSink& sink,
                     const std::function<void()>& beforeWait) {
  if (input.frames.empty()) {
    return 0;
  }
  Replay r{input, sink, {}, {}};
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
  r.applyFrame(1);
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
