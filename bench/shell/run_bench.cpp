// What the game costs its player: the shipped game driven by a key script
// (the recorded Normal run), headless or in a real window, with the figures
// printed at the end.
//
//   shell_run_bench [--window] [--script FILE] [--loops N] [--skip FRAMES]
//                   [--frames N] [--memory-at FRAME] GAME_DIR
//
// - start-up: milliseconds from main to the first title frame presented, and
//   the peak resident memory (VmHWM) at that frame;
// - per-frame cost (headless): the mean time from one present to the next,
//   over the whole run and for each kind of screen, beside the bare cost of
//   clearing and presenting one frame (the ratio is what stays comparable
//   on a busy machine);
// - CPU share: user and system time of every thread over wall time, from
//   frame --skip on for --frames frames (a window presents 60 a second);
// - frame intervals in a window: mean, p99 and max;
// - memory: resident memory after each clear (--loops plays the script again
//   from the title, with the rankings emptied so that every loop types its
//   name) and at frame --memory-at.
// - in a window, per scene (title, play, message, school map, cannon,
//   result, name entry, ranking): CPU share, the largest resident memory
//   seen in it (at every change of scene and once a second), and the frame
//   intervals and exec to the first frame as SDL_UpdateWindowSurface
//   returned (bench/bare/shown_frames.h; bench/bare_vs_game.sh sets the
//   exec clock and sets these beside a bare SDL2 program's).
// The name entry writes Data\rank.dat into GAME_DIR: point it at a copy.
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cannon_sequence.h"
#include "game.h"
#include "message_table.h"
#include "platform.h"
#include "replay_input.h"
#include "replay_script_file.h"
#include "run_state.h"
#include "shown_frames.h"

namespace {

using Clock = std::chrono::steady_clock;

const Clock::time_point processStart = Clock::now();

struct Options {
  bool window = false;
  std::string script;
  int loops = 1;
  long long skip = 0;
  long long frames = -1;  // to the end of the script
  long long memoryAt = 30000;
  std::string dir;
};

// VmHWM or VmRSS of /proc/self/status in MB.
double statusMb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  size_t length = std::strlen(field);
  while (std::getline(status, line)) {
    if (line.compare(0, length, field) == 0 && line[length] == ':') {
      return std::stol(line.substr(length + 1)) / 1024.0;
    }
  }
  return 0;
}

double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double millisSince(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// The screens whose cost the issue of speed is about.
const char* screenKind(const GameObjects& game) {
  if (game.run.scene == Scene::Title) {
    return "title";
  }
  if (game.run.scene != Scene::Play) {
    return "other";
  }
  if (game.cannon.cannonStep == 5) {
    return "explosion";
  }
  bool rooftop = game.map->stageNumber == 11 || game.map->stageNumber == 12;
  bool worldMessage =
      game.messages.openMessage > 0 && game.cannon.cannonStep <= 0;
  if (rooftop) {
    return worldMessage ? "rooftop with message" : "rooftop";
  }
  bool guards =
      std::any_of(std::begin(game.guards.guards), std::end(game.guards.guards),
                  [](const GuardRecord& g) { return g.active; });
  if (worldMessage) {
    return "floor with message";
  }
  return guards ? "floor with guards" : "floor";
}

// The scenes the cost per scene is told for.
const char* sceneName(const GameObjects& game) {
  switch (game.run.scene) {
    case Scene::Title:
      return "title";
    case Scene::Opening:
      return "message";
    case Scene::Play:
      if (game.cannon.cannonStep >= 0) {
        return "cannon";
      }
      return game.messages.openMessage > 0 ? "message" : "play";
    case Scene::SchoolMap:
      return "school map";
    case Scene::Result:
      return "result";
    case Scene::NameEntry:
      return "name entry";
    case Scene::Ranking:
      return "ranking";
    default:
      return "other";
  }
}

struct SceneCost {
  long long frames = 0;
  long long unchanged = 0;  // presents that skipped the drawing
  long long cpuNanos = 0;
  long long wallNanos = 0;
  long long unchangedCpuNanos = 0;  // of those presents alone
  long long unchangedWallNanos = 0;
  double residentMb = 0;  // the largest seen
};

// Frame intervals kept as counts in bins 1 % wide (from 1 us to about 16 s):
// a record of every interval would grow with the run and show up in the
// memory over repeated clears.
struct Intervals {
  static constexpr int bins = 1700;
  static constexpr double lowest = 0.001;
  static constexpr double step = 1.01;
  std::array<long long, bins> counts{};
  long long count = 0;
  double sum = 0;
  double max = 0;

  void add(double ms) {
    int bin = ms <= lowest
                  ? 0
                  : static_cast<int>(std::log(ms / lowest) / std::log(step));
    ++counts[std::min(bin, bins - 1)];
    ++count;
    sum += ms;
    max = std::max(max, ms);
  }
  double mean() const { return count == 0 ? 0 : sum / count; }
  // The upper edge of the bin that holds the |p| share, at most the max.
  double percentile(double p) const {
    long long wanted = std::min(count - 1, static_cast<long long>(count * p)),
              seen = 0;
    for (int bin = 0; bin < bins; ++bin) {
      seen += counts[bin];
      if (seen > wanted) {
        return std::min(max, lowest * std::pow(step, bin + 1));
      }
    }
    return max;
  }
};

struct Run {
  Options options;
  GameObjects game;
  std::vector<ReplayFrame> frames;  // the script's, one per step
  size_t cursor = 0;                // input frame held now, from 1
  int loopsDone = 0;
  long long presents = 0;
  Clock::time_point lastPresent;
  Intervals intervals;  // ms
  struct Slow {
    double ms;
    long long present;
    const char* scene;
    bool operator<(const Slow& o) const { return ms < o.ms; }
  };
  std::vector<Slow> slowest;
  std::map<std::string, Intervals> byScreen;
  double measuredCpuStart = 0;
  Clock::time_point measuredStart;
  bool measuring = false;
  bool measured = false;
  double measuredCpu = 0;
  double measuredWall = 0;
  std::vector<double> memoryAfterLoop;
  std::vector<double> heapAfterLoop;
  double memoryAtFrame = 0;
  std::map<std::string, SceneCost> scenes;
  const char* lastScene = nullptr;
  long long lastCpuNanos = 0;
  long long lastWallNanos = 0;
  long long lastUnchanged = 0;
};

Run* run = nullptr;

void emptyRankings(GameObjects& game) {
  for (RankingTable& table : game.rankings) {
    for (RankingEntry& row : table.rows) {
      row = RankingEntry{};
    }
  }
}

void holdFrame(Run& r, size_t n) {
  r.cursor = n;
  holdReplayFrame(r.frames[n - 1]);
}

// Past the end of the script: again from the title, or the end of the run.
void advanceScript(Run& r) {
  if (r.frames.empty()) {
    return;
  }
  if (r.cursor < r.frames.size()) {
    holdFrame(r, r.cursor + 1);
    return;
  }
  ++r.loopsDone;
  r.memoryAfterLoop.push_back(statusMb("VmRSS"));
  r.heapAfterLoop.push_back(mallinfo2().uordblks / 1048576.0);
  if (r.loopsDone < r.options.loops) {
    emptyRankings(r.game);
    holdFrame(r, 1);
  } else {
    holdReplayFrame(ReplayFrame{});
    if (r.options.frames < 0) {
      SysRequestClose();
    }
  }
}

void noteMeasurement(Run& r, Clock::time_point now) {
  if (r.presents == r.options.skip) {
    r.measuring = true;
    r.measuredStart = now;
    r.measuredCpuStart = cpuSeconds();
  }
  if (r.measuring && r.options.frames >= 0 &&
      r.presents == r.options.skip + r.options.frames) {
    r.measuring = false;
    r.measured = true;
    r.measuredWall = millisSince(r.measuredStart, now) / 1000.0;
    r.measuredCpu = cpuSeconds() - r.measuredCpuStart;
    SysRequestClose();
  }
}

// What the frame just presented cost, on the scene it showed.
void noteSceneCost(Run& r) {
  long long cpu = processCpuNanos();
  long long wall = monotonicNanos();
  const char* scene = sceneName(r.game);
  if (r.lastScene != nullptr) {
    SceneCost& cost = r.scenes[scene];
    ++cost.frames;
    cost.cpuNanos += cpu - r.lastCpuNanos;
    cost.wallNanos += wall - r.lastWallNanos;
    if (GfxUnchangedFramesSkipped() > r.lastUnchanged) {
      ++cost.unchanged;
      cost.unchangedCpuNanos += cpu - r.lastCpuNanos;
      cost.unchangedWallNanos += wall - r.lastWallNanos;
    }
    if (scene != r.lastScene || cost.frames % 60 == 1) {
      double resident = residentMb();
      cost.residentMb = std::max(cost.residentMb, resident);
      SceneCost& before = r.scenes[r.lastScene];
      before.residentMb = std::max(before.residentMb, resident);
    }
  }
  r.lastScene = scene;
  r.lastUnchanged = GfxUnchangedFramesSkipped();
  // Without the reading of memory above.
  r.lastCpuNanos = processCpuNanos();
  r.lastWallNanos = monotonicNanos();
}

void afterPresent() {
  Run& r = *run;
  Clock::time_point now = Clock::now();
  ++r.presents;
  // Present 1 is the loading frame; from the first title frame on.
  if (r.options.window && r.presents >= 2) {
    noteSceneCost(r);
  }
  // The first present is the loading frame; intervals start at the title.
  if (r.presents > 2) {
    double ms = millisSince(r.lastPresent, now);
    if (r.measuring) {
      r.intervals.add(ms);
      r.slowest.push_back({ms, r.presents, sceneName(r.game)});
      std::sort(r.slowest.rbegin(), r.slowest.rend());
      if (r.slowest.size() > 5) {
        r.slowest.pop_back();
      }
      r.byScreen[screenKind(r.game)].add(ms);
    }
  }
  r.lastPresent = now;
  if (r.presents == r.options.memoryAt) {
    r.memoryAtFrame = statusMb("VmRSS");
  }
  noteMeasurement(r, now);
  advanceScript(r);
}

// Clearing and presenting alone, with the title music playing (headless,
// the mix of one frame is part of a present). Each of these frames repeats
// the last: they are drawn out all the same, or the clear would be skipped.
double bareFrameMs() {
  SysSetPresentHook(nullptr);
  GfxSkipUnchangedFrames(false);
  constexpr int frames = 600;
  Clock::time_point start = Clock::now();
  for (int i = 0; i < frames; ++i) {
    GfxClear();
    GfxPresent();
  }
  GfxSkipUnchangedFrames(true);
  return millisSince(start, Clock::now()) / frames;
}

// A frame's clear and its copy to the presented frame, without the game's
// platform or sound: the least any 640 x 480 software frame costs.
double bareClearAndCopyMs() {
  constexpr int frames = 600;
  constexpr size_t pixels = 640 * 480;
  std::vector<std::uint32_t> back(pixels), shown(pixels);
  Clock::time_point start = Clock::now();
  for (int i = 0; i < frames; ++i) {
    std::fill(back.begin(), back.end(), 0xFF000000u + i);
    std::copy(back.begin(), back.end(), shown.begin());
    asm volatile("" : : "r"(shown.data()) : "memory");
  }
  return millisSince(start, Clock::now()) / frames;
}

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    bool more = i + 1 < argc;
    if (a == "--window") {
      o.window = true;
    } else if (a == "--script" && more) {
      o.script = argv[++i];
    } else if (a == "--loops" && more) {
      o.loops = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--skip" && more) {
      o.skip = std::atoll(argv[++i]);
    } else if (a == "--frames" && more) {
      o.frames = std::atoll(argv[++i]);
    } else if (a == "--memory-at" && more) {
      o.memoryAt = std::atoll(argv[++i]);
    } else if (!a.empty() && a[0] != '-' && o.dir.empty()) {
      o.dir = a;
    } else {
      return false;
    }
  }
  if (o.script.empty() && o.frames < 0) {
    o.frames = 600;
  }
  // Present 1 is the loading frame, present 2 the first title frame.
  o.skip = std::max(o.skip, 2LL);
  return !o.dir.empty();
}

bool readScript(Run& r) {
  if (r.options.script.empty()) {
    return true;
  }
  std::string message;
  ReplayInput input;
  if (!loadReplayScript(r.options.script, input, message)) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return false;
  }
  r.frames = allReplaySteps(input);
  return true;
}

void reportShown(const Run& r) {
  for (const auto& [scene, cost] : r.scenes) {
    std::printf(
        "scene\t%s\t%lld frames\t%.2f %% of a core\t%.1f MB resident\t%lld "
        "unchanged\t%.2f %% of a core on those\n",
        scene.c_str(), cost.frames,
        cost.wallNanos == 0 ? 0.0 : 100.0 * cost.cpuNanos / cost.wallNanos,
        cost.residentMb, cost.unchanged,
        cost.unchangedWallNanos == 0
            ? 0.0
            : 100.0 * cost.unchangedCpuNanos / cost.unchangedWallNanos);
  }
  IntervalStats s = intervalStats();
  std::printf("exec to first shown: %.1f ms\n", execToFirstShownMs());
  std::printf(
      "shown intervals %lld: mean %.3f ms p50 %.3f ms p99 %.3f ms max %.3f "
      "ms\n",
      s.count, s.mean, s.p50, s.p99, s.max);
}

void report(Run& r, double startupMs, double startupPeakMb,
            double titleResidentMb) {
  std::printf(
      "start-up to the first title frame: %.1f ms, peak %.1f MB, resident "
      "%.1f MB\n",
      startupMs, startupPeakMb, titleResidentMb);
  if (r.intervals.count > 0) {
    std::printf("frames %lld: mean %.3f ms  p99 %.3f ms  max %.3f ms  (%s)\n",
                r.intervals.count, r.intervals.mean(),
                r.intervals.percentile(0.99), r.intervals.max,
                r.options.window ? "intervals in the window" : "headless cost");
  }
  std::printf("slowest:");
  for (const Run::Slow& slow : r.slowest) {
    std::printf(" %.1f ms at present %lld (%s);", slow.ms, slow.present,
                slow.scene);
  }
  std::printf("\n");
  if (!r.options.window) {
    for (const auto& [kind, v] : r.byScreen) {
      std::printf("  %-22s %6lld frames  mean %.3f ms  p99 %.3f ms\n",
                  kind.c_str(), v.count, v.mean(), v.percentile(0.99));
    }
  }
  if (r.measured || !r.options.window) {
    double wall = r.measured
                      ? r.measuredWall
                      : millisSince(r.measuredStart, Clock::now()) / 1000.0;
    double cpu = r.measured ? r.measuredCpu : cpuSeconds() - r.measuredCpuStart;
    std::printf("CPU %.1f %% of a core over %.1f s\n", 100.0 * cpu / wall,
                wall);
  }
  for (size_t i = 0; i < r.memoryAfterLoop.size(); ++i) {
    std::printf("resident after clear %zu: %.1f MB (heap in use %.1f MB)\n",
                i + 1, r.memoryAfterLoop[i], r.heapAfterLoop[i]);
  }
  if (r.memoryAtFrame > 0) {
    std::printf("resident at frame %lld: %.1f MB\n", r.options.memoryAt,
                r.memoryAtFrame);
  }
  std::printf("peak resident: %.1f MB\n", statusMb("VmHWM"));
  if (r.options.window) {
    reportShown(r);
  }
}

}  // namespace

int main(int argc, char** argv) {
  static Run r;
  run = &r;
  if (!parse(argc, argv, r.options)) {
    std::fprintf(stderr,
                 "usage: shell_run_bench [--window] [--script FILE] "
                 "[--loops N] [--skip FRAMES] [--frames N] "
                 "[--memory-at FRAME] GAME_DIR\n");
    return 2;
  }
  if (!readScript(r)) {
    return 2;
  }
  if (chdir(r.options.dir.c_str()) != 0) {
    std::fprintf(stderr, "%s: no such folder\n", r.options.dir.c_str());
    return 2;
  }
  SysSetHeadless(!r.options.window);
  startIntervals(60);
  SysSetPresentHook(afterPresent);
  // The name entry's wait for Backspace takes a frame of the script.
  SysSetWaitHook([] { advanceScript(*run); });
  if (!r.frames.empty()) {
    holdFrame(r, 1);
  }
  if (!startGame(r.game) || !framePass(r.game)) {
    endGame(r.game);
    return 1;
  }
  double startupMs = millisSince(processStart, Clock::now());
  double startupPeakMb = statusMb("VmHWM");
  double titleResidentMb = statusMb("VmRSS");
  while (framePass(r.game)) {
  }
  double bare = r.options.window ? 0 : bareFrameMs();
  report(r, startupMs, startupPeakMb, titleResidentMb);
  if (!r.options.window) {
    std::printf("bare clear and present: %.3f ms; whole run / bare: %.2f\n",
                bare, r.intervals.mean() / bare);
    double copy = bareClearAndCopyMs();
    std::printf(
        "bare clear and copy, no sound: %.3f ms; whole run / that: %.2f\n",
        copy, r.intervals.mean() / copy);
  }
  endGame(r.game);
  return 0;
}
