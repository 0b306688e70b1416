// Replays a key script headless in the current folder, as the replay tool
// does, and prints the time of each presented frame in milliseconds, one a
// line: the work from one present to the next, its trace line included, as
// the page's test page measures it.
//
//   nightescape-native-frames SCRIPT
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform.h"
#include "replay_input.h"
#include "replay_run.h"
#include "replay_script_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: nightescape-native-frames SCRIPT\n");
    return 2;
  }
  ReplayInput input;
  std::string message;
  if (!loadReplayScript(argv[1], input, message)) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return 2;
  }
  SysSetHeadless(true);
  using Clock = std::chrono::steady_clock;
  std::vector<double> times;
  Clock::time_point last{};
  playReplay(input, [&](long long, const std::string&) {
    Clock::time_point now = Clock::now();
    if (last != Clock::time_point{}) {
      times.push_back(
          std::chrono::duration<double, std::milli>(now - last).count());
    }
    last = now;
  });
  for (double t : times) {
    std::printf("%.4f\n", t);
  }
  return 0;
}
