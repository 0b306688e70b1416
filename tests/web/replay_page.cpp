// The test page's game: plays a key script (/runs/NAME.txt, the name from
// the page's address, ?run=NAME) in the page as the replay tool plays it
// headless, and writes the trace to /trace.jsonl, which the page hands to
// the test when the game ends. Only the keys come from the script: the
// frames are drawn on the canvas, the sound goes to the page's audio and
// the rankings to the browser's storage, as in the real page.
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform.h"
#include "replay_input.h"
#include "replay_run.h"
#include "replay_script_file.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "replay page: no run named\n");
    return 2;
  }
  ReplayInput input;
  std::string message;
  if (!loadReplayScript(argv[1], input, message)) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return 2;
  }
  static std::FILE* trace = std::fopen("/trace.jsonl", "wb");
  SysSetFatalHandler([](const FatalDataError& e) {
    std::fflush(trace);
    std::fprintf(stderr, "%s\n", e.message().c_str());
    std::exit(1);
  });
  playReplay(input, [](long long, const std::string& line) {
    std::fprintf(trace, "%s\n", line.c_str());
  });
  std::fclose(trace);
  // The game's loop came back through Asyncify: main's return would reach
  // no one, so the page is told here.
  emscripten_force_exit(0);
  return 0;
}
