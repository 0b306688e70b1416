// What every fuzz target shares: a scratch game folder of its own, the
// headless platform, and a fatal data error turned into a plain return.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Once per process: enters a fresh scratch folder with the game's data
// folders in it and starts the platform headless.
void startFuzzing();
// The input as the file at a game path (backslashes allowed).
void writeInput(const std::string& path, const std::uint8_t* data,
                std::size_t size);
// Runs read; a fatal data error ends it as the game would end, but returns.
template <typename Read>
void readGuarded(Read read);
// Ends and starts the platform again, so that pictures and sounds loaded by
// one input are gone before the next.
void restartPlatform();

struct FuzzStop {};

template <typename Read>
void readGuarded(Read read) {
  try {
    read();
  } catch (const FuzzStop&) {
  }
}
