/*
 * Turns script text into steps one at a time, and maps keys and typed characters to and from their
 * spelling in a script. ReplaySteps::next asks startLine for a line with steps left; that one
 * pulls lines through readLine and hands each to parseTyped or parseHold. parseReplayInput runs
 * this chain once to check and count, and a replay runs it again over the same text. ReplaySteps
 * holds only a reference to that text, so the string must outlive it.
 */
#include "replay_input.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <sstream>

namespace {

struct NamedKey {
  const char* name;
  Key key;
};

// Serves both directions, so what keyName writes keyFromName reads back. Matching is exact, case
// included, and a key without a row cannot be named in a script.
constexpr NamedKey keyNames[] = {
    {"Left", Key::Left},
    {"Right", Key::Right},
    {"Up", Key::Up},
    {"Down", Key::Down},
    {"Z", Key::Z},
    {"X", Key::X},
    {"LCtrl", Key::LCtrl},
    {"LShift", Key::LShift},
    {"RShift", Key::RShift},
    {"F1", Key::F1},
    {"F12", Key::F12},
    {"Escape", Key::Escape},
    {"Backspace", Key::Backspace},
    {"Return", Key::Return},
    {"D", Key::D},
    {"E", Key::E},
};

// \u{HEX}: a character the window queued that has no plain byte here (a
// control character, or anything from U+007F on), kept as one character.
bool parseCodePoint(const std::string& text, size_t& i, std::vector<int>& out,
                    std::string& error) {
  // On entry i is at the `u`, so the digits start at i + 2; a closing brace found right there
  // means there are none.
  size_t close = text.find('}', i);
  if (i + 1 >= text.size() || text[i + 1] != '{' ||
      close == std::string::npos || close == i + 2) {
    error = "expected \\u{HEX}";
    return false;
  }
  std::string digits = text.substr(i + 2, close - i - 2);
  char* end = nullptr;
  long code = std::strtol(digits.c_str(), &end, 16);
  // strtol would accept a sign, so one is refused by hand. Digits too long for a long come back as
  // the largest long, which the upper bound refuses.
  if (*end != '\0' || digits[0] == '-' || digits[0] == '+' || code > 0x10FFFF) {
    error = "bad character \\u{" + digits + "}";
    return false;
  }
  out.push_back(static_cast<int>(code));
  // Left on the closing brace: the loop in parseTyped steps past it.
  i = close;
  return true;
}

// Appends to out without clearing it, so several `type` lines in a row add up before the next
// frame. Each plain byte becomes one character from 0 to 255; the unsigned cast keeps high bytes
// from turning negative.
bool parseTyped(const std::string& text, std::vector<int>& out,
                std::string& error) {
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c != '\\') {
      out.push_back(c);
      continue;
    }
    if (++i == text.size()) {
      error = "a backslash ends the text; write \\\\ for a backslash";
      return false;
    }
    switch (text[i]) {
      case 'b':
        out.push_back(8);
        break;
      case 'r':
        out.push_back(13);
        break;
      case '\\':
        out.push_back('\\');
        break;
      case 'u':
        if (!parseCodePoint(text, i, out, error)) {
          return false;
        }
        break;
      default:
        error = std::string("unknown escape \\") + text[i];
        return false;
    }
  }
  return true;
}

std::string frameBound(long long bound, const char* time) {
  return std::to_string(bound) + " frames (" + time + " at 60 a second)";
}

// The count and keys of an `N KEY...` line.
bool parseHold(const std::string& line, bool wait, long& n, ReplayFrame& frame,
               std::string& error) {
  std::istringstream words(line);
  std::string count;
  words >> count;
  char* end = nullptr;
  n = std::strtol(count.c_str(), &end, 10);
  // A count of 0 is good and yields no steps. One too big for a long is clamped by strtol and then
  // fails the limit per line.
  if (count.empty() || *end != '\0' || n < 0) {
    error = "expected a frame count, 'type TEXT' or '#', found '" + count + "'";
    return false;
  }
  if (n > maxFramesPerLine) {
    error = count + " frames in one line, more than the " +
            frameBound(maxFramesPerLine, "an hour") + " a line may hold";
    return false;
  }
  // Starts from no keys held, so nothing carries over from the line before, and a count alone
  // means every key is up.
  frame = ReplayFrame{};
  frame.wait = wait;
  std::string name;
  while (words >> name) {
    Key key;
    if (!keyFromName(name, key)) {
      error = "unknown key '" + name + "'";
      return false;
    }
    frame.keys[static_cast<int>(key)] = true;
  }
  return true;
}

}  // namespace

bool keyFromName(const std::string& name, Key& key) {
  for (const NamedKey& k : keyNames) {
    if (name == k.name) {
      key = k.key;
      return true;
    }
  }
  return false;
}

const char* keyName(Key key) {
  for (const NamedKey& k : keyNames) {
    if (k.key == key) {
      return k.name;
    }
  }
  return "?";
}

bool ReplaySteps::readLine(std::string& line) {
  if (at_ >= text_.size()) {
    return false;
  }
  size_t feed = text_.find('\n', at_);
  size_t stop = feed == std::string::npos ? text_.size() : feed;
  line.assign(text_, at_, stop - at_);
  // Past the end of the text stops the next call, so a last line without a line feed is still read
  // and a final line feed adds no empty line.
  at_ = feed == std::string::npos ? text_.size() : feed + 1;
  ++lineNumber_;
  if (!line.empty() && line.back() == '\r') {
    line.pop_back();
  }
  return true;
}

// Reads lines up to the next one that holds a step: false at the end of the
// script or at a bad line.
bool ReplaySteps::startLine(std::string& error) {
  std::string line;
  // Reads nothing while the current line has steps left. Blank lines, comments, `type` lines and
  // counts of 0 leave remaining_ at 0 and the loop goes on.
  while (remaining_ == 0 && readLine(line)) {
    size_t first = line.find_first_not_of(" \t");
    std::string what;
    bool ok = true;
    long n = 0;
    if (first == std::string::npos || line[first] == '#') {
      continue;
    }
    // The blank is part of the match: a bare `type` falls through to parseHold and is refused as a
    // count.
    if (line.compare(first, 5, "type ") == 0) {
      ok = parseTyped(line.substr(first + 5), pendingTyped_, what);
    } else {
      bool wait = line.compare(first, 5, "wait ") == 0;
      ok = parseHold(line.substr(first + (wait ? 5 : 0)), wait, n, held_, what);
      // Every earlier line is used up here, so taken_ is their full sum: after 2,000,000 steps a
      // line of 160,000 fits and one of 160,001 does not.
      if (ok && n > maxFramesInAll - taken_) {
        what = "the script holds more than the " +
               frameBound(maxFramesInAll, "ten hours") + " a replay plays";
        ok = false;
      }
      remaining_ = ok ? n : 0;
      sawWaits_ = sawWaits_ || (ok && wait);
    }
    if (!ok) {
      error = "line " + std::to_string(lineNumber_) + ": " + what;
      return false;
    }
  }
  return remaining_ > 0;
}

bool ReplaySteps::next(ReplayFrame& step, std::string& error) {
  error.clear();
  if (!startLine(error)) {
    return false;
  }
  step.wait = held_.wait;
  std::copy(std::begin(held_.keys), std::end(held_.keys), step.keys);
  // Characters typed before a line go in before its first frame.
  step.typed = std::move(pendingTyped_);
  // A moved-from vector has no promised content; clearing it makes sure the line's later steps
  // type nothing.
  pendingTyped_.clear();
  --remaining_;
  ++taken_;
  return true;
}

bool parseReplayInput(const std::string& text, ReplayInput& input,
                      std::string& error) {
  input = ReplayInput{};
  input.text = text;
  ReplaySteps steps(input.text);
  ReplayFrame step;
  // The steps themselves are dropped; only the counters and the error matter.
  while (steps.next(step, error)) {
  }
  input.steps = steps.taken();
  input.hasWaits = steps.sawWaits();
  return error.empty();
}

std::vector<ReplayFrame> allReplaySteps(const ReplayInput& input) {
  std::vector<ReplayFrame> all;
  ReplaySteps steps(input.text);
  ReplayFrame step;
  std::string error;
  // A bad line would end the list early without a word, so the input should come from a successful
  // parseReplayInput.
  while (steps.next(step, error)) {
    all.push_back(step);
  }
  return all;
}

void holdReplayFrame(const ReplayFrame& frame) {
  // Sets every key, the ones that are up too, so keys of the previous step are let go.
  for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
    KeySetDown(static_cast<Key>(k), frame.keys[k]);
  }
  for (int c : frame.typed) {
    KeyPushChar(c);
  }
}

std::string typedText(const std::vector<int>& typed) {
  std::string text;
  for (int c : typed) {
    if (c == 8) {
      text += "\\b";
    } else if (c == 13) {
      text += "\\r";
    } else if (c == '\\') {
      text += "\\\\";
    } else if (c >= 0x20 && c < 0x7F) {
      text += static_cast<char>(c);
    } else {
      char buffer[16];
      std::snprintf(buffer, sizeof buffer, "\\u{%X}", static_cast<unsigned>(c));
      text += buffer;
    }
  }
  return text;
}
