// Writes recorded steps as a replay script, runs of equal steps folded into
// one `N KEY...` line. The file is complete after every step: the count of
// the last line is rewritten in place, in a field of fixed width, so that a
// crash or a kill leaves a script that plays every step written so far.
#pragma once

#include <cstdio>
#include <string>

#include "replay_input.h"

class RecordingWriter {
 public:
  explicit RecordingWriter(std::FILE* file) : file_(file) {}

  void comment(const std::string& text);
  void add(const ReplayFrame& step, const std::string& note);

 private:
  bool folds(const ReplayFrame& step) const;
  void startLine(const ReplayFrame& step);
  void rewriteCount();

  std::FILE* file_;
  ReplayFrame last_;
  long long count_ = 0;  // steps on the last line
  long countAt_ = -1;    // where its count field starts
  long long stepsWritten_ = 0;
};
