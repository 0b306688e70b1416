// The recorder's work for one presented frame of play, as the window gives
// it: the key reads of a Play frame (the tracked keys, the arrows, Left
// Control and the Escape test), the unread keys looked at, the step written
// to a real file and flushed. Walking keeps the keys of the frame before
// (the count of the last line rewritten in place); turning every frame
// writes a new line each time.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "platform.h"
#include "recorder.h"
#include "recording_writer.h"

namespace {

const Key playReads[] = {Key::Z,     Key::X,      Key::Up,    Key::Down,
                         Key::F1,    Key::RShift, Key::D,     Key::E,
                         Key::F12,   Key::LShift, Key::Left,  Key::Right,
                         Key::Down,  Key::Up,     Key::LCtrl, Key::Left,
                         Key::Right, Key::Down,   Key::Up,    Key::Escape};

void recordFrames(benchmark::State& state, bool turning) {
  SysSetHeadless(true);
  std::FILE* file = std::tmpfile();
  RecordingWriter writer(fileno(file));
  Recorder recorder(
      [&writer](const ReplayFrame& step, const std::string& note) {
        writer.add(step, note);
      });
  long long frame = 0;
  for (auto _ : state) {
    Key held = turning && (frame++ % 2 == 0) ? Key::Left : Key::Up;
    for (Key key : playReads) {
      recorder.onKey(KeyEvent{KeyEvent::Kind::Read, key, key == held ? 1 : 0});
    }
    recorder.onPresent();
  }
  std::fclose(file);
}

void BM_RecordWalkingFrame(benchmark::State& state) {
  recordFrames(state, false);
}
BENCHMARK(BM_RecordWalkingFrame);

void BM_RecordTurningFrame(benchmark::State& state) {
  recordFrames(state, true);
}
BENCHMARK(BM_RecordTurningFrame);

}  // namespace
