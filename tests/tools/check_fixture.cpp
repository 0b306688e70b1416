/*
 * Runs the checker on a folder and searches its standard output line by line. Both searches share
 * one loop, so a place and its words must stand on the same line; they differ only in whether the
 * place has to lead that line.
 */
#include "check_fixture.h"

#include <gtest/gtest.h>

const char* const eventHeader = "column,row,mode,conditions,commands\r\n";

RunResult check(const std::string& dir) {
  return runCommand(std::string(CHECK_BINARY) + " " + dir);
}

std::vector<std::string> outputLines(const RunResult& r) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < r.out.size()) {
    size_t end = r.out.find('\n', start);
    // A last line without a line feed is kept, and a final line feed adds no empty line after it.
    end = end == std::string::npos ? r.out.size() : end;
    lines.push_back(r.out.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

namespace {

// Where a place stands first on the line: at its start, or right after the
// folders of the file the line starts with.
bool leads(const std::string& line, size_t at) {
  // No space or parenthesis may come before the place, so in "GameData/EventData/a.csv:2:1: error"
  // the text "a.csv:2:" leads at 19, while a path quoted later in the message does not.
  return at == 0 || (line[at - 1] == '/' && line.find_first_of(" (") > at);
}

bool holds(const RunResult& r, const std::string& text,
           const std::string& words, bool leading) {
  for (const std::string& line : outputLines(r)) {
    for (size_t at = line.find(text); at != std::string::npos;
         at = line.find(text, at + 1)) {
      if ((!leading || leads(line, at)) &&
          line.find(words, at) != std::string::npos) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

bool reports(const RunResult& r, const std::string& where,
             const std::string& words) {
  return holds(r, where, words, true);
}

bool mentions(const RunResult& r, const std::string& text,
              const std::string& words) {
  return holds(r, text, words, false);
}

void expectFindings(const RunResult& r, const std::vector<Finding>& findings) {
  for (const Finding& f : findings) {
    // A failed expectation does not end the loop, so one run names every finding that is absent.
    EXPECT_TRUE(reports(r, f.where, f.words))
        << f.where << " " << f.words << "\n"
        << r.out << r.err;
  }
}

std::string rows(std::initializer_list<const char*> lines) {
  std::string map;
  for (const char* line : lines) {
    map += std::string(line) + "\n";
  }
  return map;
}
