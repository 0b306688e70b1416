// Golden traces: a fixture game folder, a script of keys and the trace the
// replay tool writes for them, one JSON line per presented frame, compared
// line by line with a committed expected file; a mismatch names the frame
// and its first differing field. Every scenario also checks the rules it
// shows on the trace itself, so a rewritten expected file is still checked.
//
//   fixtures/common/      the sounds (a tenth of a second of silence each),
//                         the collision table, the flags, the opening texts
//   fixtures/<name>/      a game folder of its own, copied over common/
//   scripts/<scenario>.txt, expected/<scenario>.jsonl
//
// To rewrite the expected files on purpose, after a deliberate change of
// behaviour, run the tests with NIGHTESCAPE_UPDATE_GOLDEN=1, then read the
// diff of expected/ before committing it:
//
//   NIGHTESCAPE_UPDATE_GOLDEN=1 build/tests/golden/golden_tests
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "replay_input.h"
#include "trace_frame.h"

struct GoldenRun {
  std::unique_ptr<ScratchDir> dir;  // the game folder after the run
  std::vector<TraceFrame> frames;   // frames[0] is frame 1
  std::vector<ReplayFrame> steps;   // the script's keys, frame by frame

  // By frame number, from 1.
  const TraceFrame& at(int frame) const { return frames.at(frame - 1); }
  int last() const { return static_cast<int>(frames.size()); }
  // The script holds the key in this frame but not in the one before.
  bool pressed(int frame, Key key) const;
  // The first frame from `from` on for which `test` holds, or 0.
  int find(const std::function<bool(const TraceFrame&)>& test,
           int from = 1) const;
};

// Copies fixtures/common and then fixtures/<fixture> into a scratch folder,
// replays scripts/<scenario>.txt there and compares the trace with
// expected/<scenario>.jsonl, reporting the first frame that differs and its
// first differing field.
GoldenRun runGolden(const std::string& fixture, const std::string& scenario);
