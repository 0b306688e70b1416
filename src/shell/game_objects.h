// The objects the entry creates once, before the first frame, and keeps
// until exit; every scene and subsystem is handed what it needs of them by
// reference.
#pragma once

#include <memory>

#include "event_table.h"
#include "flag_store.h"
#include "guard_record.h"
#include "player_state.h"
#include "ranking_table.h"
#include "run_state.h"
#include "stage_map.h"

struct GameObjects {
  std::unique_ptr<StageMap> map = std::make_unique<StageMap>();
  PlayerState player;
  GuardRoster guards;
  EventTable events;
  FlagStore flags;
  RankingTable rankings[3];  // Normal, Death, Extra
  RunState run;
  int gameOverPicture = -1;
  int schoolMapPicture = -1;
  float fpsValue = 0.0f;
  int fpsCounter = 0;
  int fpsStart = 0;
  int playerColumn = 0;  // the tile under the player, for the debug lines
  int playerRow = 0;
  bool platformStarted = false;  // SysInit succeeded: endGame calls SysEnd
};

// The ranking table of the current game mode.
RankingTable& currentRanking(GameObjects& game);
