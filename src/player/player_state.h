// The heroine: always drawn at the same screen spot while the map moves
// under her.
#pragma once

#include "direction.h"
#include "sprite_draw_record.h"

struct PlayerAnimation {
  int stepCounter = 0;
  int walkFrame = 0;
  bool footFlag = false;
  int stepInterval = 10;
};

struct PlayerState {
  int screenX = 300;
  int screenY = 204;
  int footX = 480;
  int footY = 1152;
  int stepX = 0;
  int stepY = 0;
  int images[12] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  int speed = 3;
  Direction facing = Direction::Down;
  bool moving = false;
  bool spotted = false;  // a guard saw her this frame: the play scene sets it
  int runSpeed = 5;
  int walkSpeed = 3;
  int runStepInterval = 4;
  int walkStepInterval = 10;
  int staminaMax = 300;
  int recoveryDivider = 4;
  int fatigue = 0;
  int recoveryCounter = 0;
  PlayerAnimation animation;
};

struct StageMap;
struct GuardRoster;
enum class GameMode;
struct SoundTable;

void initPlayer(PlayerState& player, bool loadImages);
// Her footsteps are played from the sound table.
int movePlayer(PlayerState& player, StageMap& map, GuardRoster& guards,
               GameMode mode, const SoundTable& sounds);
int probeStep(const PlayerState& player, const StageMap& map,
              const GuardRoster& guards);
// Her picture of this frame, at her fixed place on the screen.
SpriteDrawRecord heroineSprite(const PlayerState& player);
// Stamina after a continue: half a bar, a full one in Extra mode.
void setContinueStamina(PlayerState& player, GameMode mode);
