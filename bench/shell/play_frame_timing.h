// The timing the play-frame benchmarks share: a copy of the shipped game,
// played headless from the title (Z pressed and let go) until a play frame
// with no script running, then one frame timed per iteration.
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>

struct GameObjects;

// A fresh copy of the shipped game folder under the temporary folder, by
// this name.
std::filesystem::path shippedGameCopy(const char* name);

// Plays the game folder dir (a copy, removed at the end) as above; count
// sets the state's counters from the game after the timed frames. The
// guards cannot catch her, so every frame stays a play frame.
void timePlayFrames(
    benchmark::State& state, const std::filesystem::path& dir,
    const std::function<void(benchmark::State&, const GameObjects&)>& count);
