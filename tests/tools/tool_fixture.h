// Running the tools on small game folders (the small school of
// tests/support).
#pragma once

#include <string>

#include "headless_fixture.h"
#include "small_school.h"

struct RunResult {
  int status = 0;
  std::string out;
  std::string err;
};

// Runs a command line, capturing what it prints.
RunResult runCommand(const std::string& command);
std::string readFile(const std::string& path);
