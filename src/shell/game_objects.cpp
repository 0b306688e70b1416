/*
 * Uses the game mode's value directly as the ranking table index.
 */
#include "game_objects.h"

RankingTable& currentRanking(GameObjects& game) {
  return game.rankings[static_cast<int>(game.run.gameMode)];
}
