#include "tool_fixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

RunResult runCommand(const std::string& command) {
  RunResult result;
  // A file of its own: ctest runs these tests side by side, several in one
  // working folder, and a shared name mixed one test's stderr into another.
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern =
      std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") +
      "/tool-stderr-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  char* errPath = name.data();
  int fd = mkstemp(errPath);
  if (fd < 0) {
    result.status = -1;
    return result;
  }
  close(fd);
  std::FILE* pipe =
      popen((command + " 2>'" + std::string(errPath) + "'").c_str(), "r");
  if (pipe == nullptr) {
    unlink(errPath);
    result.status = -1;
    return result;
  }
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
    result.out.append(buffer, n);
  }
  int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.err = readFile(errPath);
  unlink(errPath);
  return result;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}
