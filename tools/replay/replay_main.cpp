// nightescape-replay: runs the game headless on a script of keys and
// writes what happened, frame by frame.
//
//   nightescape-replay [--dir DIR] [--trace FILE] [--shot N:FILE.png]... INPUT
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "platform.h"
#include "replay_input.h"
#include "replay_run.h"
#include "replay_script_file.h"

namespace fs = std::filesystem;

namespace {

// File paths are stored absolute, because main enters dir before it opens the trace or saves a
// shot. dir itself stays as given and is resolved against the starting folder. The key of shots is
// the number of a presented frame, from 1.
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

// Splits at the first colon, so the file name may contain more of them. Both sides must be
// non-empty. If a frame number is given twice, the later file replaces the earlier one.
bool parseShot(const std::string& text, Options& options) {
  size_t colon = text.find(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) {
    return false;
  }
  char* end = nullptr;
  long long n = std::strtoll(text.c_str(), &end, 10);
  // The number has to end exactly at the colon: "12:a.png" passes, "12x:a.png" does not.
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
    // An option that comes last has no value, so it falls through to the branch for a leading dash
    // and is reported as incomplete.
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

// The trace goes out in pieces of this size: a write per frame would cost
// more than the frame.
constexpr size_t traceChunk = size_t{1} << 16;

// The outputs the command line asked for. A failure stops the run: what was
// asked for cannot be had, and the status says so.
struct Outputs {
  std::string tracePath;
  int trace = -1;
  std::string pending;  // trace lines not yet written
  long long traceAt = 0;
  bool failed = false;

  void fail(const std::string& path, const std::string& why) {
    if (!failed) {
      std::fprintf(stderr, "nightescape-replay: cannot write %s: %s\n",
                   path.c_str(), why.c_str());
    }
    failed = true;
    SysRequestClose();
  }

  void flushTrace() {
    std::string why;
    if (trace < 0 || pending.empty() || failed) {
      return;
    }
    if (!FileWriteOutput(trace, traceAt, pending.data(), pending.size(), why)) {
      fail(tracePath, why);
    }
    traceAt += static_cast<long long>(pending.size());
    pending.clear();
  }

  void addTraceLine(const std::string& line) {
    if (trace < 0 || failed) {
      return;
    }
    pending += line;
    pending += '\n';
    if (pending.size() >= traceChunk) {
      flushTrace();
    }
  }

  void closeTrace() {
    flushTrace();
    std::string why;
    if (trace >= 0 && !FileCloseOutput(trace, why)) {
      fail(tracePath, why);
    }
    trace = -1;
  }
};

// The fatal handler is a plain function: it reaches the outputs here.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
Outputs* liveOutputs = nullptr;

// 0 when the script is read and good, else the exit status.
int readScript(const std::string& path, ReplayInput& input) {
  std::string message;
  if (!loadReplayScript(path, input, message)) {
    std::fprintf(stderr, "nightescape-replay: %s\n", message.c_str());
    return 2;
  }
  return 0;
}

void tellStrayStep(const Options& options, const ReplayInput& input,
                   long long stray) {
  ReplaySteps steps(input.text);
  ReplayFrame step;
  std::string error;
  while (steps.taken() < stray && steps.next(step, error)) {
  }
  std::fprintf(stderr,
               "nightescape-replay: %s: step %lld was recorded %s but came "
               "%s: from there the run is not the recorded one (another "
               "game folder?)\n",
               options.inputPath.c_str(), stray,
               step.wait ? "at a wait inside a frame" : "at a presented frame",
               step.wait ? "at a presented frame" : "at a wait inside a frame");
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (int status = parseArguments(argc, argv, options)) {
    return status;
  }
  ReplayInput input;
  if (int status = readScript(options.inputPath, input)) {
    return status;
  }
  std::error_code ec;
  fs::current_path(options.dir, ec);
  if (ec) {
    return usage("cannot enter " + options.dir);
  }
  Outputs outputs;
  outputs.tracePath = options.tracePath;
  if (!options.tracePath.empty()) {
    std::string why;
    outputs.trace = FileCreateOutput(options.tracePath, why);
    if (outputs.trace < 0) {
      return usage("cannot write " + options.tracePath + ": " + why);
    }
  }
  liveOutputs = &outputs;
  SysSetFatalHandler([](const FatalDataError& e) {
    liveOutputs->closeTrace();
    std::fprintf(stderr, "%s\n", e.message().c_str());
    std::exit(1);
  });
  SysSetHeadless(true);
  long long presented = 0;
  long long stray =
      playReplay(input, [&](long long frame, const std::string& line) {
        presented = frame;
        outputs.addTraceLine(line);
        auto shot = options.shots.find(frame);
        std::string why;
        if (shot != options.shots.end() && !outputs.failed &&
            !GfxSavePresentedPng(shot->second, &why)) {
          outputs.fail(shot->second, why);
        }
      });
  outputs.closeTrace();
  // A picture asked of a frame the run never reached is one not written.
  for (auto shot = options.shots.upper_bound(presented);
       shot != options.shots.end() && !outputs.failed; ++shot) {
    outputs.fail(shot->second,
                 "the run ended at frame " + std::to_string(presented) +
                     ", before frame " + std::to_string(shot->first));
  }
  if (stray != 0) {
    tellStrayStep(options, input, stray);
  }
  return outputs.failed ? 1 : 0;
}
