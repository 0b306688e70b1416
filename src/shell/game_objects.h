// The objects the entry creates once, before the first frame, and keeps
// until exit; every scene and subsystem is handed what it needs of them by
// reference.
#pragma once

#include <memory>

#include "cannon_sequence.h"
#include "event_table.h"
#include "flag_store.h"
#include "guard_record.h"
#include "markers.h"
#include "message_table.h"
#include "player_state.h"
#include "ranking_table.h"
#include "result_screen.h"
#include "run_state.h"
#include "script_state.h"
#include "sound_table.h"
#include "stage_map.h"
#include "title_menu_state.h"
#include "world_drawing.h"

struct GameObjects {
  std::unique_ptr<StageMap> map = std::make_unique<StageMap>();
  PlayerState player;
  GuardRoster guards;
  EventTable events;
  FlagStore flags;
  RankingTable rankings[3];  // Normal, Death, Extra
  RunState run;
  RunningScript script;
  MessageState messages;
  CannonState cannon;
  MarkerSets markers;
  RankingScreens rankingScreens;
  // What start-up loads: every sound, and the pictures of the title, the
  // HUD, the result screen, the game over and the school map.
  SoundTable sounds;
  TitleMenu titleMenu;
  HudImages hud;
  ResultPictures resultPictures;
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
