// A gap a careful player can take: from every arrival there is a way on,
// walked tile by tile at her walking pace with waits, that stays unseen
// however late she sets off within a window of frames. A plan that works
// only when she leaves in the one right frame is no plan: she judges the
// lights by eye. The window of an arrival is the widest for which such a
// plan exists; the narrowest of each stage's arrivals is printed per mode.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "data_check.h"
#include "fairness_check.h"
#include "fairness_parts.h"
#include "guard_update.h"
#include "player_state.h"
#include "stage_map.h"

namespace {

constexpr int searchFrames = 3600;
// Windows wider than this are all as good: the search stops there.
constexpr int widestWindow = 120;

struct Pose {
  int x = 0;
  int y = 0;
  Direction facing = Direction::Down;
  double sightLength = 0;
};

// The guards of a stage, played once on the game's own update with her
// out of their way, and which tiles they see in which frame, worked out
// as the search asks.
class Timeline {
 public:
  Timeline(CheckedStage& stage, GameMode mode, int frames)
      : map_(*stage.map),
        tiles_(map_.widthTiles * map_.heightTiles),
        frames_(frames),
        seen_(static_cast<size_t>(frames + 1) * tiles_, unknown) {
    GuardRoster roster = stage.guards;
    PlayerState away;
    away.footX = -100 * tileSize;
    away.footY = -100 * tileSize;
    for (const GuardRecord& g : roster.guards) {
      if (g.active) {
        scratch_.push_back(g);
      }
    }
    poses_.resize(static_cast<size_t>(frames + 1) * scratch_.size());
    for (int f = 1; f <= frames; ++f) {
      size_t i = 0;
      for (GuardRecord& g : roster.guards) {
        if (!g.active) {
          continue;
        }
        updateGuard(g, away, map_, roster, mode);
        poses_[static_cast<size_t>(f) * scratch_.size() + i++] = {
            g.footX, g.footY, g.facing, g.sightLength};
      }
    }
  }

  int frames() const { return frames_; }

  // Whether a guard sees her foot box on the tile, or stands on it, in
  // frame f (1 is the first frame after the load).
  bool seen(int tile, int f) {
    signed char& known = seen_[static_cast<size_t>(f) * tiles_ + tile];
    if (known == unknown) {
      known = look(tile, f) ? 1 : 0;
    }
    return known == 1;
  }

  bool seenDuring(int tile, int first, int last) {
    for (int f = first; f <= std::min(last, frames_); ++f) {
      if (seen(tile, f)) {
        return true;
      }
    }
    return false;
  }

 private:
  static constexpr signed char unknown = -1;

  bool look(int tile, int f) {
    PlayerState her;
    her.footX = tile % map_.widthTiles * tileSize;
    her.footY = tile / map_.widthTiles * tileSize;
    for (size_t i = 0; i < scratch_.size(); ++i) {
      const Pose& p = poses_[static_cast<size_t>(f) * scratch_.size() + i];
      if (std::abs(p.x - her.footX) < tileSize &&
          std::abs(p.y - her.footY) < tileSize) {
        return true;
      }
      int reach = static_cast<int>(p.sightLength) + 2 * tileSize;
      if (std::abs(p.x - her.footX) > reach ||
          std::abs(p.y - her.footY) > reach) {
        continue;
      }
      GuardRecord& g = scratch_[i];
      g.footX = p.x;
      g.footY = p.y;
      g.facing = p.facing;
      g.sightLength = p.sightLength;
      if (canSee(g, her, map_)) {
        return true;
      }
    }
    return false;
  }

  StageMap& map_;
  int tiles_;
  int frames_;
  std::vector<GuardRecord> scratch_;
  std::vector<Pose> poses_;
  std::vector<signed char> seen_;
};

// Whether a plan exists that stays unseen when every frame of it comes up
// to window - 1 frames late: each step's tiles must be unseen from the
// step's first frame to window - 1 frames after its last.
bool wayWithin(Timeline& timeline, const StageMap& map,
               const std::set<int>& targets, int start, int window) {
  int step = (tileSize + PlayerState{}.speed - 1) / PlayerState{}.speed;
  std::set<int> alive{start};
  for (int frame = 0; frame + step + window <= timeline.frames();
       frame += step) {
    for (int t : alive) {
      if (targets.count(t) != 0) {
        return true;
      }
    }
    int first = frame + 1;
    int last = frame + step + window - 1;
    std::set<int> next;
    std::map<int, bool> clear;
    auto unseen = [&](int t) {
      auto it = clear.find(t);
      if (it == clear.end()) {
        it = clear.emplace(t, !timeline.seenDuring(t, first, last)).first;
      }
      return it->second;
    };
    for (int t : alive) {
      if (!unseen(t)) {
        continue;
      }
      next.insert(t);
      for (int n : neighbours(map, t)) {
        if (unseen(n)) {
          next.insert(n);
        }
      }
    }
    if (next.empty()) {
      return false;
    }
    alive = std::move(next);
  }
  return false;
}

// The widest window up to widestWindow; 0 when there is no unseen way.
int widestWindowOf(Timeline& timeline, const StageMap& map,
                   const std::set<int>& targets, int start) {
  if (!wayWithin(timeline, map, targets, start, 1)) {
    return 0;
  }
  int low = 1;  // works
  int high = widestWindow + 1;
  while (high - low > 1) {
    int mid = (low + high) / 2;
    if (wayWithin(timeline, map, targets, start, mid)) {
      low = mid;
    } else {
      high = mid;
    }
  }
  return low;
}

std::string windowText(int window) {
  return std::to_string(window) + (window >= widestWindow ? "+" : "");
}

// The windows of one stage's arrivals; its guards are played once a mode.
void checkStageWindows(DataCheck& check, int s,
                       const std::vector<Arrival>& arrivals,
                       const Stories& stories) {
  CheckedStage& stage = check.stages[s];
  if (!stage.mapRead || !stage.eventsRead || !stage.guardsRead) {
    return;
  }
  std::unique_ptr<Timeline> timelines[3];
  std::map<std::tuple<int, int, int, const EventRecord*>, int> played;
  int narrowest[3] = {-1, -1, -1};  // -1: no arrival played in the mode
  for (const Arrival& a : arrivals) {
    if (a.stage != s) {
      continue;
    }
    std::string modes;
    int worst = widestWindow;
    for (int m = 0; m < 3; ++m) {
      if (!mayFire(stories.byMode[m], a.sourceStage, a.sourceEvent)) {
        continue;
      }
      auto key = std::make_tuple(a.column, a.row, m, a.source);
      auto it = played.find(key);
      if (it == played.end()) {
        if (!timelines[m]) {
          timelines[m] = std::make_unique<Timeline>(
              stage, playModes[m].mode, searchFrames + widestWindow + 16);
        }
        int start = a.row * stage.map->widthTiles + a.column;
        it = played
                 .emplace(key, widestWindowOf(*timelines[m], *stage.map,
                                              targetTiles(check, a), start))
                 .first;
      }
      int window = it->second;
      narrowest[m] = narrowest[m] < 0 ? window : std::min(narrowest[m], window);
      // No unseen way at all is the unseen-way rule's finding.
      if (window > 0 && window < minimumWindowFrames) {
        modes += (modes.empty() ? "" : ", ") + std::string(playModes[m].name);
        worst = std::min(worst, window);
      }
    }
    if (!modes.empty()) {
      reportAt(check, *a.source, a.sourceColumn, true,
               "the way out of the " + arrivalText(a) + " has a window of " +
                   std::to_string(worst) + " frames (" + modes +
                   "): setting off up to " +
                   std::to_string(minimumWindowFrames - 1) +
                   " frames late must stay unseen");
    }
  }
  std::string line;
  for (int m = 0; m < 3; ++m) {
    if (narrowest[m] >= 0) {
      line += std::string(line.empty() ? "" : ", ") + playModes[m].name + " " +
              windowText(narrowest[m]);
    }
  }
  if (!line.empty()) {
    check.notes.push_back("narrowest window on " +
                          std::string(StageTable[s].name) + ": " + line +
                          " frames");
  }
}

}  // namespace

void checkWayWindows(DataCheck& check, const std::vector<Arrival>& arrivals,
                     const Stories& stories) {
  for (int s = 0; s < stageCount; ++s) {
    checkStageWindows(check, s, arrivals, stories);
  }
}
