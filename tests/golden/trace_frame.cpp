/*
 * Turns one JSON line into an ordered list of path and value pairs and answers typed questions
 * about it. TraceFrame::parse lends its own vector to a Flattener, whose readers call each other
 * and share one position that moves forward through the text. The getters search the list from the
 * front and convert the text when asked. firstDifference relies on the kept order to compare two
 * frames pair by pair.
 */
#include "trace_frame.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// A small reader for the replay's own output: objects, arrays, strings
// with the escapes the replay writes, and bare numbers and literals.
class Flattener {
 public:
  Flattener(const std::string& text, std::vector<TraceField>& out)
      : text_(text), out_(out) {}

  bool run() { return value("") && at_ == text_.size(); }

 private:
  bool value(const std::string& path) {
    if (at_ >= text_.size()) {
      return false;
    }
    char c = text_[at_];
    if (c == '{') {
      return object(path);
    }
    if (c == '[') {
      return array(path);
    }
    std::string v;
    if (c == '"') {
      if (!string(v)) {
        return false;
      }
    } else {
      // A bare token ends at the next comma or closing bracket, so one that runs to the end of the
      // text fails. No blanks are skipped or trimmed.
      size_t end = text_.find_first_of(",]}", at_);
      if (end == std::string::npos || end == at_) {
        return false;
      }
      v = text_.substr(at_, end - at_);
      at_ = end;
    }
    out_.push_back({path, v});
    return true;
  }

  bool object(const std::string& path) {
    ++at_;
    if (peek('}')) {
      return true;
    }
    do {
      std::string key;
      if (!string(key) || !peek(':')) {
        return false;
      }
      if (!value(path.empty() ? key : path + "." + key)) {
        return false;
      }
    } while (peek(','));
    return peek('}');
  }

  bool array(const std::string& path) {
    ++at_;
    // The array's entry goes in before its elements and gets its size once they are read. An index
    // is kept because the vector may reallocate as it grows. A "sounds" of two gives sounds = [2],
    // then sounds[0] and sounds[1].
    size_t self = out_.size();
    out_.push_back({path, ""});
    int count = 0;
    if (!peek(']')) {
      do {
        if (!value(path + "[" + std::to_string(count++) + "]")) {
          return false;
        }
      } while (peek(','));
      if (!peek(']')) {
        return false;
      }
    }
    // Appended piece by piece: "[" + std::to_string(...) trips a false
    // -Wrestrict warning of GCC 12.
    std::string size = "[";
    size += std::to_string(count);
    size += "]";
    out_[self].value = size;
    return true;
  }

  bool string(std::string& out) {
    if (!peek('"')) {
      return false;
    }
    while (at_ < text_.size() && text_[at_] != '"') {
      char c = text_[at_++];
      if (c == '\\' && at_ < text_.size()) {
        char e = text_[at_++];
        switch (e) {
          case 'n':
            c = '\n';
            break;
          case 'r':
            c = '\r';
            break;
          case 't':
            c = '\t';
            break;
          case 'u':
            // Four hex digits are cut to one char. When fewer remain, at_ passes the end and the
            // closing peek fails.
            c = static_cast<char>(
                std::strtol(text_.substr(at_, 4).c_str(), nullptr, 16));
            at_ += 4;
            break;
          default:
            c = e;
        }
      }
      out += c;
    }
    return peek('"');
  }

  bool peek(char c) {
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }

  const std::string& text_;
  std::vector<TraceField>& out_;
  size_t at_ = 0;
};

}  // namespace

bool TraceFrame::parse(const std::string& line, TraceFrame& out) {
  // Cleared for a reused frame; after a failed parse it holds the fields read up to the failure.
  out.fields_.clear();
  return Flattener(line, out.fields_).run();
}

bool TraceFrame::has(const std::string& path) const {
  for (const TraceField& f : fields_) {
    if (f.path == path) {
      return true;
    }
  }
  return false;
}

const std::string& TraceFrame::text(const std::string& path) const {
  for (const TraceField& f : fields_) {
    if (f.path == path) {
      return f.value;
    }
  }
  // Static because a reference to it is returned. The has() test below keeps a frame without
  // "frame" from calling text() on itself without end.
  static const std::string missing = "<missing>";
  ADD_FAILURE() << "frame " << (has("frame") ? text("frame") : "?")
                << " has no field " << path;
  return missing;
}

int TraceFrame::integer(const std::string& path) const {
  return std::atoi(text(path).c_str());
}

bool TraceFrame::flag(const std::string& path) const {
  return text(path) == "true";
}

bool TraceFrame::isNull(const std::string& path) const {
  return text(path) == "null";
}

std::vector<std::string> TraceFrame::list(const std::string& path) const {
  std::vector<std::string> out;
  std::string prefix = path + "[";
  for (const TraceField& f : fields_) {
    // Takes sounds[0] for "sounds" but skips guards[0].x for "guards", since a dot follows the
    // bracket.
    if (f.path.compare(0, prefix.size(), prefix) == 0 &&
        f.path.find('.', prefix.size()) == std::string::npos) {
      out.push_back(f.value);
    }
  }
  return out;
}

bool TraceFrame::contains(const std::string& path,
                          const std::string& value) const {
  for (const std::string& v : list(path)) {
    if (v == value) {
      return true;
    }
  }
  return false;
}

int TraceFrame::count(const std::string& path) const {
  const std::string& v = text(path);
  // The size is stored as "[2]", so its digits start at index 1; null counts as 0.
  return v.size() > 2 && v[0] == '[' ? std::atoi(v.c_str() + 1) : 0;
}

long long TraceFrame::timerFrames() const {
  // Fields 0, 1, 2, 3 give ((0 * 60 + 1) * 60 + 2) * 60 + 3 = 3723.
  return ((integer("timer[0]") * 60LL + integer("timer[1]")) * 60 +
          integer("timer[2]")) *
             60 +
         integer("timer[3]");
}

std::string firstDifference(const TraceFrame& expected,
                            const TraceFrame& actual) {
  const std::vector<TraceField>& e = expected.fields();
  const std::vector<TraceField>& a = actual.fields();
  // Runs to the end of the longer list, so a surplus field on either side is reported. Paths are
  // compared before values, since an inserted field shifts those after it.
  for (size_t i = 0; i < e.size() || i < a.size(); ++i) {
    if (i >= a.size()) {
      return e[i].path + ": expected " + e[i].value + ", missing";
    }
    if (i >= e.size()) {
      return a[i].path + ": not expected, got " + a[i].value;
    }
    if (e[i].path != a[i].path) {
      return "expected field " + e[i].path + " (" + e[i].value +
             "), got field " + a[i].path + " (" + a[i].value + ")";
    }
    if (e[i].value != a[i].value) {
      return e[i].path + ": expected " + e[i].value + ", got " + a[i].value;
    }
  }
  return "";
}
