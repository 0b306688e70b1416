// nightescape-record: the game in its window, with sound, as a player starts
// it, writing what the player's hands did as a script for nightescape-replay.
//
//   nightescape-record [--dir DIR] [--trace FILE] OUTPUT
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>

#include "crash_step.h"
#include "game.h"
#include "platform.h"
#include "recorder.h"
#include "recording_writer.h"
#include "trace.h"

namespace fs = std::filesystem;

namespace {

struct Options {
  std::string dir = ".";
  std::string tracePath;
  std::string outputPath;
};

int usage(const std::string& what) {
  std::fprintf(stderr,
               "nightescape-record: %s\n"
               "usage: nightescape-record [--dir DIR] [--trace FILE] OUTPUT\n",
               what.c_str());
  return 2;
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
    } else if (!arg.empty() && arg[0] == '-') {
      return usage("unknown or incomplete option '" + arg + "'");
    } else if (options.outputPath.empty()) {
      options.outputPath = fs::absolute(arg).string();
    } else {
      return usage("more than one OUTPUT");
    }
  }
  return options.outputPath.empty() ? usage("no OUTPUT") : 0;
}

std::string utcNow() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
  return text;
}

void writeHeader(RecordingWriter& writer) {
  writer.comment("a run recorded by nightescape-record on " + utcNow() +
                 " in the game folder");
  writer.comment("  " + fs::current_path().string());
  writer.comment("play it back with nightescape-replay --dir FOLDER FILE");
}

// What the hooks share for the length of the run.
struct Session {
  const Options& options;
  RecordingWriter writer;
  Recorder recorder;
  int trace = -1;
  long long traceAt = 0;
  GameObjects game;
  TraceFrame current;
  bool failed = false;  // an output could not be written whole

  Session(const Options& o, int output)
      : options(o),
        writer(output),
        recorder([this](const ReplayFrame& step, const std::string& note) {
          writer.add(step, note);
          if (writer.failed()) {
            fail(options.outputPath, writer.failure());
          }
        }) {}

  // Said once, when it happens; the game plays on, unrecorded, and the
  // status tells at the end.
  void fail(const std::string& path, const std::string& why) {
    if (!failed) {
      std::fprintf(stderr,
                   "nightescape-record: cannot write %s: %s; it stops there, "
                   "the game goes on\n",
                   path.c_str(), why.c_str());
    }
    failed = true;
  }

  void writeTrace() {
    std::string line = traceLine(game, current) + "\n";
    std::string why;
    if (!FileWriteOutput(trace, traceAt, line.data(), line.size(), why)) {
      fail(options.tracePath, why);
      trace = -1;  // closed at the end, under its own name
    }
    traceAt += static_cast<long long>(line.size());
  }

  void afterPresent() {
    recorder.onPresent();
    if (trace >= 0) {
      current.frame = SysPresentedFrames();
      writeTrace();
    }
    current.soundsStarted.clear();
  }
};

// The fatal handler is a plain function: it reaches the session here.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
Session* liveSession = nullptr;

void installHooks(Session& s) {
  liveSession = &s;
  KeySetListener([&s](const KeyEvent& e) { s.recorder.onKey(e); });
  SysSetPresentHook([&s] { s.afterPresent(); });
  SysSetWaitHook([&s] { s.recorder.onWait(); });
  SndSetPlayListener(
      [&s](int sound, int) { s.current.soundsStarted.push_back(sound); });
  // The step that led to a fatal data error is kept, so that a replay ends
  // on the same error; the game then stops as it always does.
  SysSetFatalHandler([](const FatalDataError&) {
    if (liveSession != nullptr) {
      liveSession->recorder.finish(true);
    }
  });
}

void removeHooks() {
  KeySetListener(nullptr);
  SysSetPresentHook(nullptr);
  SysSetWaitHook(nullptr);
  SndSetPlayListener(nullptr);
  SysSetFatalHandler(nullptr);
  liveSession = nullptr;
}

// The frame loop of the game itself, with the pass counted for the trace.
int play(Session& s) {
  if (startGame(s.game)) {
    while (true) {
      ++s.current.pass;
      if (!framePass(s.game)) {
        break;
      }
    }
  }
  bool started = s.game.platformStarted;
  s.recorder.finish(false);
  endGame(s.game);
  return started ? 0 : 1;
}

// The file, or -1 after its usage line. rewritten: the recording, whose
// last count is written again in place.
int openOutput(const std::string& path, bool rewritten) {
  std::string why;
  int fd = FileCreateOutput(path, why);
  if (fd < 0) {
    usage("cannot write " + path + ": " + why +
          (rewritten && why == "not a regular file"
               ? " (the count of its last line is rewritten in place)"
               : ""));
  }
  return fd;
}

void closeOutput(Session& s, int fd, const std::string& path) {
  std::string why;
  if (fd >= 0 && !FileCloseOutput(fd, why)) {
    s.fail(path, why);
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (int status = parseArguments(argc, argv, options)) {
    return status;
  }
  std::error_code ec;
  fs::current_path(options.dir, ec);
  if (ec) {
    return usage("cannot enter " + options.dir);
  }
  int output = openOutput(options.outputPath, true);
  if (output < 0) {
    return 2;
  }
  Session session(options, output);
  int trace = -1;
  if (!options.tracePath.empty()) {
    trace = openOutput(options.tracePath, false);
    if (trace < 0) {
      closeOutput(session, output, options.outputPath);
      return 2;
    }
    session.trace = trace;
  }
  writeHeader(session.writer);
  if (session.writer.failed()) {
    std::fprintf(stderr, "nightescape-record: cannot write %s: %s\n",
                 options.outputPath.c_str(), session.writer.failure().c_str());
    return 1;
  }
  installHooks(session);
  keepStepOnCrash(output, session.recorder);
  int status = play(session);
  removeHooks();
  closeOutput(session, trace, options.tracePath);
  closeOutput(session, output, options.outputPath);
  return session.failed ? 1 : status;
}
