/*
 * Runs a tool through the shell and collects its two output streams separately: standard output
 * through the pipe, standard error through a file in the working folder.
 */
#include "tool_fixture.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>

RunResult runCommand(const std::string& command) {
  RunResult result;
  std::string errPath = "tool-stderr.txt";
  std::FILE* pipe = popen((command + " 2>" + errPath).c_str(), "r");
  if (pipe == nullptr) {
    result.status = -1;
    return result;
  }
  char buffer[4096];
  size_t n;
  // The pipe is read to its end before pclose, so a tool with much output cannot block on a full
  // pipe.
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
    result.out.append(buffer, n);
  }
  int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.err = readFile(errPath);
  return result;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}
