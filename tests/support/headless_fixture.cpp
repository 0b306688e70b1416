/*
 * Resets the platform layer to a headless state and moves the process into a throwaway folder for
 * a test. The working folder belongs to the whole process, so two ScratchDirs must end in reverse
 * order.
 */
#include "headless_fixture.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

void ensureHeadlessPlatform() {
  SysReset();
  SysSetHeadless(true);
  SysSetFatalHandler([](const FatalDataError& e) { throw FatalThrown(e); });
  SysInit();
}

ScratchDir::ScratchDir() {
  previous_ = fs::current_path().string();
  std::string templ =
      (fs::temp_directory_path() / "nightescape-XXXXXX").string();
  // mkdtemp replaces the X letters inside templ, so templ holds the real folder name afterwards.
  if (mkdtemp(templ.data()) == nullptr) {
    throw std::runtime_error("cannot make a scratch folder");
  }
  path_ = templ;
  fs::current_path(path_);
}

ScratchDir::~ScratchDir() {
  // The error_code overloads keep a failed clean-up from throwing out of the destructor.
  std::error_code ignored;
  fs::current_path(previous_, ignored);
  fs::remove_all(path_, ignored);
}

void ScratchDir::write(const std::string& relativePath,
                       const std::string& bytes) const {
  std::string native = relativePath;
  for (char& c : native) {
    if (c == '\\') {
      c = '/';
    }
  }
  fs::path full = fs::path(path_) / native;
  fs::create_directories(full.parent_path());
  std::ofstream out(full, std::ios::binary);
  out << bytes;
}

std::string shippedGameDir() { return NIGHTESCAPE_GAME_DIR; }
