// The game played headless on a script of keys, frame by frame: the heart of
// the replay tool, and what tests use to play the game in their own process.
#pragma once

#include <functional>
#include <string>

#include "replay_input.h"

// Called after every presented frame with its number (from 1) and its trace
// line (one JSON object, as the replay tool writes it).
using FrameSink =
    std::function<void(long long frame, const std::string& traceLine)>;
// The same, with the game's objects as they are after the frame, for a test
// that looks at state the trace does not write.
struct GameObjects;
using GameFrameSink = std::function<void(
    long long frame, const std::string& traceLine, const GameObjects& game)>;

// Starts the game in the current folder on a headless platform, holds the
// keys of each input frame in turn and ends the game when the input is over
// or the game quits. The platform must be set headless before; the fatal
// handler is the caller's. Returns the first step (from 1) of a recording
// that was recorded at a present and met at a wait or the other way round,
// 0 when every step came where it was recorded.
// beforeWait, when given, is called at every wait inside a frame before the
// next step is held (a test's recorder listens there).
long long playReplay(const ReplayInput& input, const FrameSink& sink,
                     const std::function<void()>& beforeWait = {});
long long playReplayWatching(const ReplayInput& input,
                             const GameFrameSink& sink,
                             const std::function<void()>& beforeWait = {});
