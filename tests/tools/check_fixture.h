// The data checker run on a small game folder, and how the tests of its
// findings read what it printed.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "tool_fixture.h"

extern const char* const eventHeader;

RunResult check(const std::string& dir);
std::vector<std::string> outputLines(const RunResult& r);

// A finding at a place: a line that starts with where (or with where after
// the folders of its file, for a place given by the file's name alone) and
// holds the words after it.
bool reports(const RunResult& r, const std::string& where,
             const std::string& words);
// Anything printed of it: a line that holds text anywhere and the words
// after it. What must not be said is looked for so.
bool mentions(const RunResult& r, const std::string& text,
              const std::string& words);

struct Finding {
  std::string where;
  std::string words;
};
// Expects each finding, naming the one not reported beside what was printed.
void expectFindings(const RunResult& r, const std::vector<Finding>& findings);

// A map file of these rows, each ended by a line feed.
std::string rows(std::initializer_list<const char*> lines);
