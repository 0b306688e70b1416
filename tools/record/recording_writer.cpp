#include "recording_writer.h"

namespace {

// The width of the count field: 9 999 999 frames are 46 hours at 60 per
// second, and the replay refuses lines of 10 000 000 frames or more.
constexpr int countWidth = 7;
constexpr long long longestRun = 9'999'999;

bool sameKeys(const ReplayFrame& a, const ReplayFrame& b) {
  for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
    if (a.keys[k] != b.keys[k]) {
      return false;
    }
  }
  return true;
}

}  // namespace

void RecordingWriter::comment(const std::string& text) {
  std::fprintf(file_, "# %s\n", text.c_str());
  std::fflush(file_);
  count_ = 0;  // a comment between steps ends the line before it
}

bool RecordingWriter::folds(const ReplayFrame& step) const {
  return count_ > 0 && count_ < longestRun && step.typed.empty() &&
         step.wait == last_.wait && sameKeys(step, last_);
}

void RecordingWriter::startLine(const ReplayFrame& step) {
  if (!step.typed.empty()) {
    std::fprintf(file_, "type %s\n", typedText(step.typed).c_str());
  }
  if (step.wait) {
    std::fputs("wait ", file_);
  }
  countAt_ = std::ftell(file_);
  std::fprintf(file_, "%*d", countWidth, 1);
  for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
    if (step.keys[k]) {
      std::fprintf(file_, " %s", keyName(static_cast<Key>(k)));
    }
  }
  std::fputc('\n', file_);
  last_ = step;
  last_.typed.clear();
  count_ = 1;
}

void RecordingWriter::rewriteCount() {
  std::fseek(file_, countAt_, SEEK_SET);
  std::fprintf(file_, "%*lld", countWidth, count_);
  std::fseek(file_, 0, SEEK_END);
}

void RecordingWriter::add(const ReplayFrame& step, const std::string& note) {
  if (!note.empty()) {
    comment("step " + std::to_string(stepsWritten_ + 1) + ": " + note);
  }
  if (folds(step)) {
    ++count_;
    rewriteCount();
  } else {
    startLine(step);
  }
  ++stepsWritten_;
  std::fflush(file_);
}
