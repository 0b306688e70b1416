#include "replay_input.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

struct NamedKey {
  const char* name;
  Key key;
};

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

// Frame counts beyond this are surely a typo, and would only fill memory.
constexpr long maxFramesPerLine = 10'000'000;

// \u{HEX}: a character the window queued that has no plain byte here (a
// control character, or anything from U+007F on), kept as one character.
bool parseCodePoint(const std::string& text, size_t& i, std::vector<int>& out,
                    std::string& error) {
  size_t close = text.find('}', i);
  if (i + 1 >= text.size() || text[i + 1] != '{' ||
      close == std::string::npos || close == i + 2) {
    error = "expected \\u{HEX}";
    return false;
  }
  std::string digits = text.substr(i + 2, close - i - 2);
  char* end = nullptr;
  long code = std::strtol(digits.c_str(), &end, 16);
  if (*end != '\0' || digits[0] == '-' || digits[0] == '+' || code > 0x10FFFF) {
    error = "bad character \\u{" + digits + "}";
    return false;
  }
  out.push_back(static_cast<int>(code));
  i = close;
  return true;
}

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

bool parseHold(const std::string& line, bool wait, ReplayInput& input,
               std::vector<int>& pendingTyped, std::string& error) {
  std::istringstream words(line);
  std::string count;
  words >> count;
  char* end = nullptr;
  long n = std::strtol(count.c_str(), &end, 10);
  if (count.empty() || *end != '\0' || n < 0 || n > maxFramesPerLine) {
    error = "expected a frame count, 'type TEXT' or '#', found '" + count + "'";
    return false;
  }
  ReplayFrame frame;
  frame.wait = wait;
  input.hasWaits = input.hasWaits || wait;
  std::string name;
  while (words >> name) {
    Key key;
    if (!keyFromName(name, key)) {
      error = "unknown key '" + name + "'";
      return false;
    }
    frame.keys[static_cast<int>(key)] = true;
  }
  for (long i = 0; i < n; ++i) {
    input.frames.push_back(frame);
    if (i == 0) {
      input.frames.back().typed = std::move(pendingTyped);
      pendingTyped.clear();
    }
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

bool parseReplayInput(const std::string& text, ReplayInput& input,
                      std::string& error) {
  std::istringstream lines(text);
  std::string line;
  std::vector<int> pendingTyped;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    size_t first = line.find_first_not_of(" \t");
    std::string what;
    bool ok = true;
    if (first == std::string::npos || line[first] == '#') {
      continue;
    }
    if (line.compare(first, 5, "type ") == 0) {
      ok = parseTyped(line.substr(first + 5), pendingTyped, what);
    } else if (line.compare(first, 5, "wait ") == 0) {
      ok = parseHold(line.substr(first + 5), true, input, pendingTyped, what);
    } else {
      ok = parseHold(line.substr(first), false, input, pendingTyped, what);
    }
    if (!ok) {
      error = "line " + std::to_string(number) + ": " + what;
      return false;
    }
  }
  input.trailingTyped = std::move(pendingTyped);
  return true;
}

void holdReplayFrame(const ReplayFrame& frame) {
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
