#pragma once

struct GuardRecord;
struct GuardRoster;
struct PlayerState;
struct StageMap;
enum class GameMode;

// One frame of the guard: his mode's settings, a step of his patrol, his
// look for her and his walk. True when he sees her: the play scene marks
// her spotted when any guard does.
bool updateGuard(GuardRecord& guard, const PlayerState& player,
                 const StageMap& map, const GuardRoster& roster, GameMode mode);
void patrolStep(GuardRecord& guard, const PlayerState& player,
                const StageMap& map, const GuardRoster& roster);
bool guardStepBlocked(const GuardRecord& guard, const PlayerState& player,
                      const StageMap& map, const GuardRoster& roster);
bool canSee(const GuardRecord& guard, const PlayerState& player,
            const StageMap& map);
// The guard's picture of this frame from his anchor, facing and walk;
// updateGuard and the stage loader call it whenever those change, so that
// the world drawing only reads it. A guard far off screen keeps his last.
void fillGuardSprite(GuardRecord& guard);
