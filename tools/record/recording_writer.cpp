/*
 * Turns recorded steps into lines of a replay script, folding a run of equal steps into one line.
 * add() either starts a line or raises the last one's count, which is overwritten in place at
 * countAt_ while new text goes at end_. All output passes through write(), which does nothing more
 * once a failure is set.
 */
#include "recording_writer.h"

#include <cstdio>

#include "platform.h"

namespace {

// The width of the count field: 9 999 999 frames are 46 hours at 60 per
// second, far beyond the longest line a replay takes.
constexpr int countWidth = 7;
static_assert(maxFramesPerLine <= 9'999'999);

bool sameKeys(const ReplayFrame& a, const ReplayFrame& b) {
  for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
    if (a.keys[k] != b.keys[k]) {
      return false;
    }
  }
  return true;
}

// Padded on the left to a fixed width, 12 giving five spaces and "12", so a larger count
// overwrites a smaller one without touching the keys after it.
std::string countField(long long count) {
  char text[16];
  std::snprintf(text, sizeof text, "%*lld", countWidth, count);
  return text;
}

}  // namespace

std::string commentText(const std::string& text) {
  std::string out;
  for (char c : text) {
    // Where char is signed, bytes from 0x80 up would be negative and pass for control characters.
    auto byte = static_cast<unsigned char>(c);
    if (c == '\\') {
      out += "\\\\";
    } else if (byte < 0x20 || byte == 0x7F) {
      char escape[16];
      std::snprintf(escape, sizeof escape, "\\u{%X}", byte);
      out += escape;
    } else {
      out += c;
    }
  }
  return out;
}

void RecordingWriter::write(long long at, const std::string& text) {
  std::string why;
  if (!failed() && !FileWriteOutput(fd_, at, text.data(), text.size(), why)) {
    failure_ = why;
  }
}

void RecordingWriter::append(const std::string& text) {
  write(end_, text);
  end_ += static_cast<long long>(text.size());
}

void RecordingWriter::comment(const std::string& text) {
  append("# " + commentText(text) + "\n");
  count_ = 0;  // a comment between steps ends the line before it
}

bool RecordingWriter::folds(const ReplayFrame& step) const {
  // Typed characters go on a line of their own before the count, so a step that has them must
  // start afresh; equal steps after it may still join.
  return count_ > 0 && count_ < maxFramesPerLine && step.typed.empty() &&
         step.wait == last_.wait && sameKeys(step, last_);
}

void RecordingWriter::startLine(const ReplayFrame& step) {
  std::string text;
  if (!step.typed.empty()) {
    text += "type " + typedText(step.typed) + "\n";
  }
  if (step.wait) {
    text += "wait ";
  }
  // Taken before append() moves end_: after "wait " the count lies 5 bytes past the old end.
  countAt_ = end_ + static_cast<long long>(text.size());
  text += countField(1);
  for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
    if (step.keys[k]) {
      text += std::string(" ") + keyName(static_cast<Key>(k));
    }
  }
  append(text + "\n");
  last_ = step;
  last_.typed.clear();
  count_ = 1;
}

void RecordingWriter::rewriteCount() { write(countAt_, countField(count_)); }

void RecordingWriter::add(const ReplayFrame& step, const std::string& note) {
  if (failed()) {
    return;
  }
  if (stepsWritten_ == maxFramesInAll) {
    // The comment must go out before failure_ is set, or write() would drop it.
    comment("the recording stops here: a replay plays at most " +
            std::to_string(maxFramesInAll) + " steps");
    if (!failed()) {
      failure_ = "the recording is full (" + std::to_string(maxFramesInAll) +
                 " steps, ten hours at 60 a second)";
    }
    return;
  }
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
}
