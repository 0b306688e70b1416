// A small open map, a heroine standing somewhere and a roster of guards
// placed by hand, for the patrol and sight tests.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "guard_record.h"
#include "guard_update.h"
#include "player_state.h"
#include "run_state.h"
#include "stage_map.h"

constexpr int wallChip = 1;       // collision value 1
constexpr int furnitureChip = 2;  // collision value 2

struct GuardWorld {
  std::unique_ptr<StageMap> map = std::make_unique<StageMap>();
  PlayerState player;
  GuardRoster roster;
  GameMode mode = GameMode::Normal;

  GuardWorld() {
    map->widthTiles = 20;
    map->heightTiles = 20;
    map->AtariData[wallChip] = 1;
    map->AtariData[furnitureChip] = 2;
    for (int i = 0; i < guardCount; ++i) {
      resetGuard(roster.guards[i], false);
      roster.guards[i].slot = i;
    }
    putPlayer(600, 600);
  }

  void putPlayer(int x, int y) {
    player.footX = x;
    player.footY = y;
  }
  GuardRecord& guard(int slot, int x, int y, Direction facing,
                     std::vector<RouteCode> route = {RouteCode::Stand},
                     int framesPerTile = 8) {
    GuardRecord& g = roster.guards[slot];
    g.active = true;
    g.footX = x;
    g.footY = y;
    g.facing = facing;
    g.route = std::move(route);
    g.framesPerTile = framesPerTile;
    return g;
  }
  void setTile(int column, int row, int chip) {
    map->baseLayer[cellIndex(column, row)] = chip;
  }
  // One play frame of the guards, in slot order.
  void frames(int count) {
    for (int f = 0; f < count; ++f) {
      bool seen = false;
      for (GuardRecord& g : roster.guards) {
        if (g.active && updateGuard(g, player, *map, roster, mode)) {
          seen = true;
        }
      }
      player.spotted = seen;  // as the play scene records it
    }
  }
};
