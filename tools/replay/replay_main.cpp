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

#include "game.h"
#include "platform.h"
#include "replay_input.h"
#include "trace.h"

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

struct Replay {
  GameObjects game;
  ReplayInput input;
  Options options;
  std::FILE* trace = nullptr;
  TraceFrame current;
  long long pass = 0;
  size_t cursor = 0;  // the input frame whose keys are held now, from 1
};

Replay* replay = nullptr;

// Holds exactly the keys of input frame n (from 1) and types its characters.
void applyFrame(Replay& r, size_t n) {
  r.cursor = n;
  const ReplayFrame& frame = r.input.frames[n - 1];
  for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
    KeySetDown(static_cast<Key>(k), frame.keys[k]);
  }
  for (int c : frame.typed) {
    KeyPushChar(c);
  }
}

// The next input frame, or the end of the run when the script is over.
void advanceInput(Replay& r) {
  if (r.cursor < r.input.frames.size()) {
    applyFrame(r, r.cursor + 1);
  } else {
    SysRequestClose();
  }
}

void afterPresent() {
  Replay& r = *replay;
  long long n = SysPresentedFrames();
  r.current.frame = n;
  r.current.pass = r.pass;
  if (r.trace != nullptr) {
    std::fprintf(r.trace, "%s\n", traceLine(r.game, r.current).c_str());
  }
  r.current.soundsStarted.clear();
  auto shot = r.options.shots.find(n);
  if (shot != r.options.shots.end() && !GfxSavePresentedPng(shot->second)) {
    std::fprintf(stderr, "nightescape-replay: cannot write %s\n",
                 shot->second.c_str());
  }
  advanceInput(r);
}

}  // namespace

int main(int argc, char** argv) {
  static Replay r;
  replay = &r;
  if (int status = parseArguments(argc, argv, r.options)) {
    return status;
  }
  std::ifstream in(r.options.inputPath, std::ios::binary);
  if (!in) {
    return usage("cannot read " + r.options.inputPath);
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  if (!parseReplayInput(text.str(), r.input, error)) {
    std::fprintf(stderr, "%s:%s\n", r.options.inputPath.c_str(), error.c_str());
    return 2;
  }
  std::error_code ec;
  fs::current_path(r.options.dir, ec);
  if (ec) {
    return usage("cannot enter " + r.options.dir);
  }
  if (!r.options.tracePath.empty()) {
    r.trace = std::fopen(r.options.tracePath.c_str(), "wb");
    if (r.trace == nullptr) {
      return usage("cannot write " + r.options.tracePath);
    }
  }
  SysSetFatalHandler([](const FatalDataError& e) {
    if (replay->trace != nullptr) {
      std::fflush(replay->trace);
    }
    std::fprintf(stderr, "%s\n", e.message().c_str());
    std::exit(1);
  });
  SysSetHeadless(true);
  SysSetPresentHook(afterPresent);
  // A wait inside a frame (the name entry waiting for Backspace to be let
  // go) presents nothing, yet the player's hands move on: each wait takes
  // one frame of the script.
  SysSetWaitHook([] { advanceInput(*replay); });
  SndSetPlayListener(
      [](int sound, int) { replay->current.soundsStarted.push_back(sound); });
  if (r.input.frames.empty()) {
    return 0;
  }
  applyFrame(r, 1);
  if (startGame(r.game)) {
    while (true) {
      ++r.pass;
      if (!framePass(r.game)) {
        break;
      }
    }
  }
  endGame(r.game);
  if (r.trace != nullptr) {
    std::fclose(r.trace);
  }
  return 0;
}
