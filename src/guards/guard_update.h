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
// The guard's picture of this frame from his anchor, facing and walk;
// updateGuard and the stage loader call it whenever those change, so that
// the world drawing only reads it. A guard far off screen keeps his last.
void fillGuardSprite(GuardRecord& guard);
