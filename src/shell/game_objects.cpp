#include "game_objects.h"

#include "run_state.h"

RankingTable& currentRanking(GameObjects& game) {
  return game.rankings[static_cast<int>(runState.gameMode)];
}
