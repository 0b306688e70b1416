#include "crash_step.h"

#include <signal.h>
#include <unistd.h>

#include <cstring>

namespace {

// Only what a signal handler may do: no allocation, no stdio, a buffer of
// its own and one write.
struct CrashLine {
  char text[16384];
  size_t length = 0;

  void add(const char* s) {
    size_t n = std::strlen(s);
    if (length + n < sizeof text) {
      std::memcpy(text + length, s, n);
      length += n;
    }
  }
  void addChar(char c) {
    char s[2] = {c, '\0'};
    add(s);
  }
  void addHex(unsigned value) {
    char digits[16];
    int n = 0;
    do {
      digits[n++] = "0123456789ABCDEF"[value % 16];
      value /= 16;
    } while (value != 0);
    while (n > 0) {
      addChar(digits[--n]);
    }
  }
  void addTyped(int c) {
    if (c == 8) {
      add("\\b");
    } else if (c == 13) {
      add("\\r");
    } else if (c == '\\') {
      add("\\\\");
    } else if (c >= 0x20 && c < 0x7F) {
      addChar(static_cast<char>(c));
    } else {
      add("\\u{");
      addHex(static_cast<unsigned>(c));
      add("}");
    }
  }
};

// The handler's only way to its data: it is set once, before any signal.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
const Recorder* crashRecorder = nullptr;
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
int crashFile = -1;
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
CrashLine crashLine;

void writeStepUnderWay() {
  const ReplayFrame& step = crashRecorder->stepUnderWay();
  CrashLine& line = crashLine;
  line.add("# the game crashed in the next step\n");
  if (!step.typed.empty()) {
    line.add("type ");
    for (int c : step.typed) {
      line.addTyped(c);
    }
    line.add("\n");
  }
  line.add(step.wait ? "wait       1" : "      1");
  for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
    if (step.keys[k]) {
      line.add(" ");
      line.add(keyName(static_cast<Key>(k)));
    }
  }
  line.add("\n");
  lseek(crashFile, 0, SEEK_END);
  ssize_t written = write(crashFile, line.text, line.length);
  static_cast<void>(written);  // nothing more can be done about it
}

void onCrash(int signal) {
  // The game had ended: every step it played is written.
  if (!crashRecorder->finished()) {
    writeStepUnderWay();
  }
  // The default action is back: the process ends as it would have without
  // us, a fault sent by another process included.
  raise(signal);
  _exit(128 + signal);
}

}  // namespace

void keepStepOnCrash(int fd, const Recorder& recorder) {
  crashRecorder = &recorder;
  crashFile = fd;
  struct sigaction action {};
  action.sa_handler = onCrash;
  sigemptyset(&action.sa_mask);
  action.sa_flags = static_cast<int>(SA_RESETHAND | SA_NODEFER);
  for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
    sigaction(signal, &action, nullptr);
  }
}
