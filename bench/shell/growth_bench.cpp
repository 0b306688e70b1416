// What a play frame costs as a stage grows: the shipped first floor beside
// the same floor tiled out to 200 x 200 cells, with ten guards (its four
// and six copies in the far tiles) and a thousand events (its own and
// copies that never fire), the heroine standing where the opening leaves
// her. The frame should cost about the same: only what is on screen is
// drawn, and a guard or an event far away costs a test, not a draw.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game.h"
#include "platform.h"
#include "run_state.h"
#include "script_state.h"

namespace {

namespace fs = std::filesystem;

constexpr int bigTiles = 200;
constexpr int guardsWanted = 10;
constexpr int eventsWanted = 1000;

std::vector<std::string> readLines(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> cellsOf(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(line);
  std::string cell;
  while (std::getline(in, cell, ',')) {
    cells.push_back(cell);
  }
  return cells;
}

// The floor's map repeated across and down to 200 x 200 cells.
void tileMap(const fs::path& file) {
  std::vector<std::string> rows = readLines(file);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  for (int r = 0; r < bigTiles; ++r) {
    std::vector<std::string> cells =
        cellsOf(rows[static_cast<size_t>(r) % rows.size()]);
    for (int c = 0; c < bigTiles; ++c) {
      out << (c > 0 ? "," : "") << cells[static_cast<size_t>(c) % cells.size()];
    }
    out << "\r\n";
  }
}

// The floor's guards, then copies of them moved into the far tiles.
void moreGuards(const fs::path& file, int width, int height) {
  std::vector<std::string> guards = readLines(file);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  for (int i = 0; i < guardsWanted; ++i) {
    std::vector<std::string> g =
        cellsOf(guards[static_cast<size_t>(i) % guards.size()]);
    int copy = i / static_cast<int>(guards.size());
    g[0] = std::to_string(std::stoi(g[0]) + width * copy);
    g[1] = std::to_string(std::stoi(g[1]) + height * copy);
    for (size_t k = 0; k < g.size(); ++k) {
      out << (k > 0 ? "," : "") << g[k];
    }
    out << "\r\n";
  }
}

// The floor's events, then events on far cells that never fire.
void moreEvents(const fs::path& file) {
  std::vector<std::string> lines = readLines(file);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  for (const std::string& line : lines) {
    out << line << "\r\n";
  }
  for (int i = static_cast<int>(lines.size()) - 1; i < eventsWanted; ++i) {
    out << 100 + i % 100 << "," << 100 + i / 100 << ",0,onst&!startflg,"
        << "text(1),startflg(1)\r\n";
  }
}

fs::path gameCopy(bool big) {
  const fs::path dir = fs::temp_directory_path() /
                       (big ? "nightescape_growth_big" : "nightescape_growth");
  fs::remove_all(dir);
  fs::copy(NIGHTESCAPE_GAME_DIR, dir, fs::copy_options::recursive);
  if (big) {
    fs::path data = dir / "GameData";
    fs::path map = data / "MapData" / "stagef1p.csv";
    std::vector<std::string> rows = readLines(map);
    int width = static_cast<int>(cellsOf(rows[0]).size());
    int height = static_cast<int>(rows.size());
    tileMap(map);
    moreGuards(data / "EnemyData" / "stagef1p_enemy.txt", width, height);
    moreEvents(data / "EventData" / "stagef1p_event.csv");
  }
  return dir;
}

bool reachPlay(GameObjects& game) {
  for (int frame = 0; frame < 4000; ++frame) {
    bool idle = game.run.scene == Scene::Play && game.script.event == -1;
    if (idle && frame % 2 == 0) {
      return true;
    }
    KeySetDown(Key::Z, frame % 2 == 0);
    if (!framePass(game)) {
      return false;
    }
  }
  return false;
}

void BM_FirstFloorFrame(benchmark::State& state) {
  const bool big = state.range(0) != 0;
  const fs::path home = fs::current_path();
  const fs::path dir = gameCopy(big);
  fs::current_path(dir);
  SysSetHeadless(true);
  auto game = std::make_unique<GameObjects>();
  if (!startGame(*game)) {
    state.SkipWithError("the game did not start");
  } else {
    // The guards cannot catch her, so every frame stays a play frame.
    game->run.debugMode = true;
    KeySetDown(Key::Z, false);
    if (!reachPlay(*game)) {
      state.SkipWithError("no play frame reached");
    }
    for (auto _ : state) {
      framePass(*game);
    }
    state.counters["events"] = static_cast<double>(game->events.events.size());
    state.counters["cells"] =
        static_cast<double>(game->map->widthTiles * game->map->heightTiles);
  }
  endGame(*game);
  fs::current_path(home);
  fs::remove_all(dir);
}
// 0: the shipped first floor; 1: tiled out to 200 x 200 with ten guards and
// a thousand events.
BENCHMARK(BM_FirstFloorFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
