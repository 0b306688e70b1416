// Guards who meet: a step blocked by another guard is not made up, so the
// two drift off their beats and the room no longer plays as it was made.
// Each stage's guards play their routes on the game's own update, she far
// away, for ten minutes in every mode; the first blocked step of each
// guard is a warning.
#include <string>

#include "data_check.h"
#include "fairness_check.h"
#include "fairness_parts.h"
#include "guard_update.h"
#include "platform.h"
#include "player_state.h"
#include "route_code.h"
#include "stage_map.h"

namespace {

// Her foot box out of every guard's way and sight.
PlayerState farAway() {
  PlayerState player;
  player.footX = -100000;
  player.footY = -100000;
  return player;
}

// The guard whose box stops this guard's step, or -1 when it is the map
// alone (a wall, the map's edge) or nobody.
int blockingGuard(const GuardRecord& guard, const PlayerState& player,
                  const StageMap& map, GuardRoster& roster) {
  bool kept[guardCount];
  for (int i = 0; i < guardCount; ++i) {
    kept[i] = roster.guards[i].active;
  }
  auto alone = [&](int other) {
    for (int i = 0; i < guardCount; ++i) {
      roster.guards[i].active = kept[i] && (i == guard.slot || i == other);
    }
    return guardStepBlocked(guard, player, map, roster);
  };
  int found = -1;
  if (!alone(-1)) {
    for (int o = 0; o < guardCount && found < 0; ++o) {
      if (o != guard.slot && kept[o] && alone(o)) {
        found = o;
      }
    }
  }
  for (int i = 0; i < guardCount; ++i) {
    roster.guards[i].active = kept[i];
  }
  return found;
}

std::string guardName(int stage, int slot) {
  return "guard " + std::to_string(slot + 1) + " (" +
         FileNativePath(StageTable[stage].guardFile) + ":" +
         std::to_string(slot + 1) + ")";
}

struct Meeting {
  int frame = 0;  // 0: never
  int other = -1;
  int x = 0;
  int y = 0;
};

void playStage(CheckedStage& stage, GameMode mode,
               Meeting (&first)[guardCount]) {
  GuardRoster roster = stage.guards;
  PlayerState player = farAway();
  StageMap& map = *stage.map;
  for (int frame = 1; frame <= guardMeetingFrames; ++frame) {
    for (GuardRecord& g : roster.guards) {
      if (!g.active || g.route.empty()) {
        continue;
      }
      RouteCode code = g.route[g.routeCursor];
      int x = g.footX;
      int y = g.footY;
      updateGuard(g, player, map, roster, mode);
      if (!walksATile(code) || g.walking || first[g.slot].frame != 0) {
        continue;
      }
      int other = blockingGuard(g, player, map, roster);
      if (other >= 0) {
        first[g.slot] = {frame, other, x, y};
      }
    }
  }
}

}  // namespace

void checkGuardMeetings(DataCheck& check) {
  for (int s = 0; s < stageCount; ++s) {
    CheckedStage& stage = check.stages[s];
    if (!stage.mapRead || !stage.guardsRead) {
      continue;
    }
    std::string modes[guardCount];
    Meeting shown[guardCount];
    for (const PlayMode& m : playModes) {
      Meeting first[guardCount];
      playStage(stage, m.mode, first);
      for (int g = 0; g < guardCount; ++g) {
        if (first[g].frame == 0) {
          continue;
        }
        if (modes[g].empty()) {
          shown[g] = first[g];
        }
        modes[g] += (modes[g].empty() ? "" : ", ") + std::string(m.name);
      }
    }
    for (int g = 0; g < guardCount; ++g) {
      if (modes[g].empty()) {
        continue;
      }
      const Meeting& m = shown[g];
      check.findings.push_back(
          {FileNativePath(StageTable[s].guardFile), g + 1, 1, false,
           "guard " + std::to_string(g + 1) + " meets " +
               guardName(s, m.other) + ": his step from map pixel (" +
               std::to_string(m.x) + ", " + std::to_string(m.y) +
               ") is blocked at frame " + std::to_string(m.frame) + " (" +
               modes[g] +
               "), and a blocked step is not made up: both drift off "
               "their beats"});
    }
  }
}
