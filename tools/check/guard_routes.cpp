/*
 * Finds, for each line of a guard file, the first route byte that the guard reader would pass
 * over, and warns with its line and column. checkGuardRoutes splits the bytes into lines and skips
 * the four fields before the route; firstRouteSlip then walks the route step by step and returns
 * an offset within it, or npos when nothing is passed over.
 */
#include "guard_routes.h"

#include <cstdio>
#include <string>

#include "data_check.h"
#include "data_files.h"
#include "platform.h"

namespace {

void warn(DataCheck& check, const std::string& file, int line, int column,
          const std::string& what) {
  check.findings.push_back({file, line, column, false, what});
}

bool isRouteLetter(char c) {
  return c == 'u' || c == 'd' || c == 'l' || c == 'r' || c == '.';
}

std::string byteText(char c) {
  auto u = static_cast<unsigned char>(c);
  if (u >= 0x21 && u < 0x7f) {
    return std::string("'") + c + "'";
  }
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", u);
  return text;
}

struct RouteSlip {
  size_t at = std::string::npos;
  bool inCount = false;
};

// The first byte of a route the guard reader passes over, as it reads: a
// step is a letter and 0 (a face step, after which one byte is taken as the
// separator) or a letter and a count up to the next slash, whose first
// other byte ends the number.
RouteSlip firstRouteSlip(const std::string& route) {
  size_t n = route.size();
  size_t i = 0;
  while (i < n) {
    char b = route[i];
    if (b == '/') {
      ++i;
    } else if (!isRouteLetter(b) || i + 1 >= n) {
      // A letter as the very last byte has neither a count nor a 0, so it is a slip too: "u3/d"
      // gives offset 3.
      return {i, false};
    } else if (route[i + 1] == '0') {
      // A 0 right after the letter settles the step as a face step. In "u05" the 5 then stands
      // where the slash belongs and is the slip, at offset 2.
      i += 2;
      if (i < n && route[i] != '/') {
        return {i, false};
      }
      ++i;
    } else {
      size_t j = i + 1;
      while (j < n && route[j] != '/') {
        if (route[j] < '0' || route[j] > '9') {
          return {j, true};
        }
        ++j;
      }
      // Without a closing slash j equals n, so i becomes n + 1 and the loop still ends.
      i = j + 1;
    }
  }
  return {};
}

}  // namespace

void checkGuardRoutes(DataCheck& check, const char* path) {
  std::string bytes;
  if (!readDataBytes(path, bytes)) {
    return;
  }
  bytes = bytes.substr(0, bytes.find('\xFF'));
  int line = 1;
  for (size_t start = 0; start < bytes.size(); ++line) {
    size_t end = bytes.find('\n', start);
    end = end == std::string::npos ? bytes.size() : end;
    std::string text = bytes.substr(start, end - start);
    start = end + 1;
    // A carriage return left in place would be reported as a stray byte at the end of the route.
    if (!text.empty() && text.back() == '\r') {
      text.pop_back();
    }
    // Ends up just after the fourth comma: 8 for "1,2,3,4,u3". A line with fewer commas gives npos
    // and is skipped as having no route.
    size_t routeStart = 0;
    for (int comma = 0; comma < 4 && routeStart != std::string::npos; ++comma) {
      routeStart = text.find(',', routeStart);
      routeStart =
          routeStart == std::string::npos ? routeStart : routeStart + 1;
    }
    if (routeStart == std::string::npos) {
      continue;
    }
    RouteSlip slip = firstRouteSlip(text.substr(routeStart));
    if (slip.at == std::string::npos) {
      continue;
    }
    // The slip counts from the start of the route, so routeStart is added to get back to the line.
    char b = text[routeStart + slip.at];
    warn(check, FileNativePath(path), line,
         static_cast<int>(routeStart + slip.at) + 1,
         slip.inCount
             ? byteText(b) +
                   " ends the count of this route step: the game passes over "
                   "it and the rest up to the next slash"
             : byteText(b) +
                   " is not a route step: the game passes over it (a step is "
                   "u, d, l, r or . with a count, steps between slashes)");
  }
}
