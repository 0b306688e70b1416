// Writes recorded steps as a replay script, runs of equal steps folded into
// one `N KEY...` line. The file is complete after every step: the count of
// the last line is rewritten in place, in a field of fixed width, so that a
// crash or a kill leaves a script that plays every step written so far.
#pragma once

#include <string>

#include "replay_input.h"

class RecordingWriter {
 public:
  // fd: a regular file open for writing, empty.
  explicit RecordingWriter(int fd) : fd_(fd) {}

  // One comment line, whatever the text holds: a line break or any other
  // control character in it is written as an escape, so that a folder's
  // name cannot become a line of the script.
  void comment(const std::string& text);
  void add(const ReplayFrame& step, const std::string& note);

  // Nothing is written after the first failure (a full disk), nor past the
  // steps a replay plays in all; failure() then says why.
  bool failed() const { return !failure_.empty(); }
  const std::string& failure() const { return failure_; }

 private:
  bool folds(const ReplayFrame& step) const;
  void startLine(const ReplayFrame& step);
  void rewriteCount();
  void write(long long at, const std::string& text);
  void append(const std::string& text);

  int fd_;
  long long end_ = 0;  // bytes written
  ReplayFrame last_;
  long long count_ = 0;     // steps on the last line
  long long countAt_ = -1;  // where its count field starts
  long long stepsWritten_ = 0;
  std::string failure_;
};

// Text as it may stand in a comment: backslashes doubled, control
// characters as \u{HEX}; other bytes as they are.
std::string commentText(const std::string& text);
