// What every test binary shares: the headless platform, fatal data errors
// as exceptions, and a scratch working folder for fixture files.
#pragma once

#include <stdexcept>
#include <string>

#include "platform.h"

struct FatalThrown : std::runtime_error {
  FatalDataError error;
  explicit FatalThrown(const FatalDataError& e)
      : std::runtime_error(e.message()), error(e) {}
};

// A fresh headless platform for the test (nothing loaded, no key down, no
// listener), on which fatal data errors throw FatalThrown.
void ensureHeadlessPlatform();

// A fresh temporary folder made the working folder for its lifetime, so
// that the game's relative paths ("GameData\\MapData\\...") land in it.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  // Writes bytes to a path relative to the folder (backslashes allowed),
  // making the folders on the way.
  void write(const std::string& relativePath, const std::string& bytes) const;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::string previous_;
};

// The game folder of the repository (game/), for tests of the shipped data.
std::string shippedGameDir();
