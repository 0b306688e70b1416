// nightescape-replay: runs the game headless on a script of keys and
// writes what happened, frame by frame.
//
//   nightescape-replay [--dir DIR] [--trace FILE] [--shot N:FILE.png]... INPUT
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform.h"
#include "replay_input.h"
#include "replay_run.h"

namespace fs = std::filesystem;

namespace {

struct Options {
  std::string dir = ".";
  std::string tracePath;
  std::map<long long, std::string> shots;
  std::string inputPath;
};

int usage(const std::string& what) {
  std::fprintf(stderr,
               "nightescape-replay: %s\n"
               "usage: nightescape-replay [--dir DIR] [--trace FILE] "
               "[--shot N:FILE.png]... INPUT\n",
               what.c_str());
  return 2;
}

bool parseShot(const std::string& text, Options& options) {
  size_t colon = text.find(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) {
    return false;
  }
  char* end = nullptr;
  long long n = std::strtoll(text.c_str(), &end, 10);
  if (end != text.c_str() + colon || n < 1) {
    return false;
  }
  options.shots[n] = fs::absolute(text.substr(colon + 1)).string();
  return true;
}

// 0 when the arguments are fine, else the exit status.
int parseArguments(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    bool hasValue = i + 1 < argc;
    if (arg == "--dir" && hasValue) {
      options.dir = argv[++i];
    } else if (arg == "--trace" && hasValue) {
      options.tracePath = fs::absolute(argv[++i]).string();
    } else if (arg == "--shot" && hasValue) {
      if (!parseShot(argv[++i], options)) {
        return usage(std::string("bad --shot '") + argv[i] +
                     "': expected N:FILE.png with N from 1");
      }
    } else if (!arg.empty() && arg[0] == '-') {
      return usage("unknown or incomplete option '" + arg + "'");
    } else if (options.inputPath.empty()) {
      options.inputPath = fs::absolute(arg).string();
    } else {
      return usage("more than one INPUT");
    }
  }
  if (options.inputPath.empty()) {
    return usage("no INPUT");
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (int status = parseArguments(argc, argv, options)) {
    return status;
  }
  std::ifstream in(options.inputPath, std::ios::binary);
  if (!in) {
    return usage("cannot read " + options.inputPath);
  }
  std::stringstream text;
  text << in.rdbuf();
  ReplayInput input;
  std::string error;
  if (!parseReplayInput(text.str(), input, error)) {
    std::fprintf(stderr, "%s:%s\n", options.inputPath.c_str(), error.c_str());
    return 2;
  }
  std::error_code ec;
  fs::current_path(options.dir, ec);
  if (ec) {
    return usage("cannot enter " + options.dir);
  }
  // The fatal handler flushes it: a plain function cannot capture it.
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
  static std::FILE* trace = nullptr;
  if (!options.tracePath.empty()) {
    trace = std::fopen(options.tracePath.c_str(), "wb");
    if (trace == nullptr) {
      return usage("cannot write " + options.tracePath);
    }
  }
  SysSetFatalHandler([](const FatalDataError& e) {
    if (trace != nullptr) {
      std::fflush(trace);
    }
    std::fprintf(stderr, "%s\n", e.message().c_str());
    std::exit(1);
  });
  SysSetHeadless(true);
  long long stray =
      playReplay(input, [&options](long long frame, const std::string& line) {
        if (trace != nullptr) {
          std::fprintf(trace, "%s\n", line.c_str());
        }
        auto shot = options.shots.find(frame);
        if (shot != options.shots.end() && !GfxSavePresentedPng(shot->second)) {
          std::fprintf(stderr, "nightescape-replay: cannot write %s\n",
                       shot->second.c_str());
        }
      });
  if (trace != nullptr) {
    std::fclose(trace);
  }
  if (stray != 0) {
    std::fprintf(stderr,
                 "nightescape-replay: %s: step %lld was recorded %s but came "
                 "%s: from there the run is not the recorded one (another "
                 "game folder?)\n",
                 options.inputPath.c_str(), stray,
                 input.frames[stray - 1].wait ? "at a wait inside a frame"
                                              : "at a presented frame",
                 input.frames[stray - 1].wait ? "at a presented frame"
                                              : "at a wait inside a frame");
  }
  return 0;
}
