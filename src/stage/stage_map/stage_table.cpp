/*
 * Ties each stage number to its files, floor and map id; loadStage goes from number to row,
 * stageOfMapId from map id back to number. The two numberings differ: stagef1p is row 8 but has
 * map id 2. Row order is fixed from outside, as firstStage names row 8 and the rooftop constants
 * rows 11 and 12, so a row inserted before them would shift all three. Rows 6 and 7 share one map
 * file and differ in events and guards.
 */
#include "stage_table.h"

// Stage numbers index the rows; the map ids are what the event scripts'
// map change writes. The content tools read this table as it is written
// (tools/content/maps/stage_table.py): a row stays one braced list of
// literals.
const StageRow StageTable[stageCount] = {
    {"beta", "GameData\\MapData\\beta_stage.csv",
     "GameData\\EventData\\beta_event.csv",
     "GameData\\EnemyData\\dificultbeta_enemy.txt", 0, 0},
    {"betakyousitu", "GameData\\MapData\\betakyousitu_stage.csv",
     "GameData\\EventData\\betakyousitu_event.csv", nullptr, 0, 1},
    {"kyousitu1", "GameData\\MapData\\kyousitu1.csv",
     "GameData\\EventData\\kyousitu1_event.csv",
     "GameData\\EnemyData\\kyousitu1_enemy.txt", 2, 5},
    {"kyousitu2", "GameData\\MapData\\kyousitu2.csv",
     "GameData\\EventData\\kyousitu2_event.csv",
     "GameData\\EnemyData\\kyousitu2_enemy.txt", 2, 6},
    {"kyousitu3", "GameData\\MapData\\kyousitu3.csv",
     "GameData\\EventData\\kyousitu3_event.csv", nullptr, 3, 7},
    {"kyousitu4", "GameData\\MapData\\kyousitu4.csv",
     "GameData\\EventData\\kyousitu4_event.csv",
     "GameData\\EnemyData\\kyousitu4_enemy.txt", 3, 15},
    {"shokuinsitu", "GameData\\MapData\\shokuinsitu.csv",
     "GameData\\EventData\\shokuinsitu_event.csv",
     "GameData\\EnemyData\\shokuinsitu_enemy.txt", 2, 8},
    {"aftershokuinsitu", "GameData\\MapData\\shokuinsitu.csv",
     "GameData\\EventData\\aftershokuinsitu_event.csv",
     "GameData\\EnemyData\\aftershokuinsitu_enemy.txt", 2, 14},
    {"stagef1p", "GameData\\MapData\\stagef1p.csv",
     "GameData\\EventData\\stagef1p_event.csv",
     "GameData\\EnemyData\\stagef1p_enemy.txt", 1, 2},
    {"stagef2p", "GameData\\MapData\\stagef2p.csv",
     "GameData\\EventData\\stagef2p_event.csv",
     "GameData\\EnemyData\\stagef2p_enemy.txt", 2, 3},
    {"stagef3p", "GameData\\MapData\\stagef3p.csv",
     "GameData\\EventData\\stagef3p_event.csv",
     "GameData\\EnemyData\\stagef3p_enemy.txt", 3, 4},
    {"okuzyou", "GameData\\MapData\\okuzyou.csv",
     "GameData\\EventData\\okuzyou_event.csv",
     "GameData\\EnemyData\\okuzyou_enemy.txt", 4, 12},
    {"afterokuzyou", "GameData\\MapData\\afterokuzyou.csv",
     "GameData\\EventData\\afterokuzyou_event.csv",
     "GameData\\EnemyData\\afterokuzyou_enemy.txt", 4, 13},
    {"stagef1", "GameData\\MapData\\stagef1.csv",
     "GameData\\EventData\\stagef1_event.csv",
     "GameData\\EnemyData\\stagef1_enemy.txt", 1, 9},
    {"stagef2", "GameData\\MapData\\stagef2.csv",
     "GameData\\EventData\\stagef2_event.csv",
     "GameData\\EnemyData\\stagef2_enemy.txt", 2, 10},
    {"stagef3", "GameData\\MapData\\stagef3.csv",
     "GameData\\EventData\\stagef3_event.csv",
     "GameData\\EnemyData\\stagef3_enemy.txt", 3, 11},
};

// Searches from row 0 and returns the first match, so map ids must stay unique; a duplicate would
// hide the later row. The ids now cover 0 to 15 once each: 12 is found at row 11, okuzyou.
int stageOfMapId(int mapId) {
  for (int s = 0; s < stageCount; ++s) {
    if (StageTable[s].mapId == mapId) {
      return s;
    }
  }
  // Not a row: callers must test for -1 before using the result as an index into StageTable.
  return -1;
}
