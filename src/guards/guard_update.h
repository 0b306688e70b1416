#pragma once

struct GuardRecord;
struct GuardRoster;
struct PlayerState;
struct StageMap;
enum class GameMode;

void updateGuard(GuardRecord& guard, PlayerState& player, StageMap& map,
                 GuardRoster& roster, GameMode mode);
void patrolStep(GuardRecord& guard, PlayerState& player, StageMap& map,
                GuardRoster& roster);
bool guardStepBlocked(const GuardRecord& guard, const PlayerState& player,
                      const StageMap& map, const GuardRoster& roster);
bool canSee(const GuardRecord& guard, const PlayerState& player,
            const StageMap& map);
void fillGuardSprite(GuardRecord& guard);
