/*
 * Moves the heroine by scrolling the map, and runs her walk animation, footsteps and stamina.
 * movePlayer is the path of one frame: it finds her foot box from the scroll, adds up a step from
 * the held arrows, animates, settles stamina, then tests the whole step against guards and tiles
 * before applying it to the scroll. Her place on the map is thus derived from the scroll on each
 * call.
 */
#include <algorithm>

#include "guard_record.h"
#include "media_files.h"
#include "platform.h"
#include "player_state.h"
#include "run_state.h"
#include "sound_table.h"
#include "stage_map.h"
#include "stage_table.h"

namespace {

// The foot box lies 4 pixels right of and 36 below the picture's corner.
constexpr int footOffsetX = 4;
constexpr int footOffsetY = 36;

// Any of the four corners of a 32 x 32 box at (x, y) on a solid tile.
template <typename CellTest>
bool cornerBlocked(const StageMap& map, int x, int y, CellTest blocks) {
  // The box covers x to x + 31: at 64 it ends at 95 and does not touch a tile that starts at 96.
  const int corners[4][2] = {
      {x, y}, {x + 31, y}, {x, y + 31}, {x + 31, y + 31}};
  for (const auto& corner : corners) {
    if (blocks(map, tileOf(corner[0]), tileOf(corner[1]))) {
      return true;
    }
  }
  return false;
}

// Adds to the step already gathered, so two held arrows make one diagonal step.
void addStep(PlayerState& player, Direction d, int pixels) {
  Offset step = stepToward(d, pixels);
  player.stepX += step.x;
  player.stepY += step.y;
}

bool offGrid(const PlayerState& player, Direction d) {
  bool horizontal = d == Direction::Left || d == Direction::Right;
  return (horizontal ? player.footX : player.footY) % tileSize != 0;
}

void handleArrows(PlayerState& player, const StageMap& map,
                  const GuardRoster& guards) {
  const struct {
    Key key;
    Direction direction;
  } arrows[4] = {{Key::Left, Direction::Left},
                 {Key::Right, Direction::Right},
                 {Key::Down, Direction::Down},
                 {Key::Up, Direction::Up}};
  for (const auto& arrow : arrows) {
    if (!KeyIsDown(arrow.key)) {
      continue;
    }
    // Set before the probe, which tests the way she faces. With several arrows held, the last one
    // in the table's order decides the facing.
    player.facing = arrow.direction;
    // A result of 2, a guard, matches neither branch: she does not creep up to guards.
    int probe = probeStep(player, map, guards);
    if (probe == 0) {
      addStep(player, arrow.direction, player.speed);
    } else if (probe == 1 && offGrid(player, arrow.direction)) {
      // Creeps up flush to the wall one pixel at a time.
      addStep(player, arrow.direction, 1);
    }
  }
}

void playFootstep(int sound) { SndPlay(sound, 1); }

// walkFrame swings 0, 1, 2, 1, 0, with footFlag set on the way back. At an interval of 10 it
// changes every 10th call, so a footstep sounds every 20 calls, at 2 and at 0.
void animateWalk(PlayerState& player, const StageMap& map,
                 const SoundTable& sounds) {
  PlayerAnimation& a = player.animation;
  player.moving = true;
  if (++a.stepCounter < a.stepInterval) {
    return;
  }
  a.stepCounter = 0;
  if (!a.footFlag) {
    if (++a.walkFrame == 2) {
      a.footFlag = true;
      playFootstep(isRooftop(map.stageNumber) ? sounds[GameSound::Roofstep]
                                              : sounds[GameSound::Step]);
    }
  } else if (--a.walkFrame == 0) {
    a.footFlag = false;
    playFootstep(sounds[GameSound::Step]);
  }
}

// Decides the speed of the next frame: running is chosen after the move.
void updateStamina(PlayerState& player) {
  // Needs moving as animateWalk has just set it: holding the key while standing costs nothing.
  // Each running frame adds one point, so a staminaMax of 300 lasts 300 frames.
  if (KeyIsDown(Key::LCtrl) && player.fatigue < player.staminaMax &&
      player.moving) {
    player.speed = player.runSpeed;
    player.animation.stepInterval = player.runStepInterval;
    ++player.fatigue;
    return;
  }
  player.speed = player.walkSpeed;
  player.animation.stepInterval = player.walkStepInterval;
  // Walking neither tires nor rests her; only standing does. With a divider of 4, one point goes
  // every 4 standing frames.
  if (player.moving) {
    return;
  }
  if (player.fatigue > 0) {
    if (++player.recoveryCounter >= player.recoveryDivider) {
      player.recoveryCounter = 0;
      --player.fatigue;
    }
  }
  if (player.fatigue <= 0) {
    player.fatigue = 0;
  }
}

// Her stepped box reaches 31 pixels past its corner, a guard's 29.
bool guardBlocksStep(int nx, int ny, const GuardRoster& guards) {
  // Both ends count as touching: a guard at footX 100 blocks nx from 69 to 129.
  for (const GuardRecord& g : guards.guards) {
    if (g.active && g.footX <= nx + 31 && nx <= g.footX + 29 &&
        g.footY <= ny + 31 && ny <= g.footY + 29) {
      return true;
    }
  }
  return false;
}

}  // namespace

void initPlayer(PlayerState& player, bool loadImages) {
  PlayerState fresh;
  // Her images are carried over the reset, so that a call without loadImages keeps the pictures
  // already loaded.
  std::copy(std::begin(player.images), std::end(player.images),
            std::begin(fresh.images));
  player = fresh;
  if (loadImages) {
    loadPictureCells(GamePicture::Heroine, player.images);
  }
}

// 0 when the step is free, 1 for a wall or the map's edge, 2 for a guard. Guards are tested first,
// so 2 wins where both apply.
int probeStep(const PlayerState& player, const StageMap& map,
              const GuardRoster& guards) {
  Offset step = stepToward(player.facing, player.speed);
  int x = player.footX + step.x;
  int y = player.footY + step.y;
  for (const GuardRecord& g : guards.guards) {
    if (g.active && g.footX <= x + 29 && x <= g.footX + 29 &&
        g.footY <= y + 29 && y <= g.footY + 29) {
      return 2;
    }
  }
  // Only the box's top-left corner is held to the map's area.
  if (x < 0 || x >= map.widthTiles * tileSize || y < 0 ||
      y >= map.heightTiles * tileSize) {
    return 1;
  }
  return cornerBlocked(map, x, y, blocksMove) ? 1 : 0;
}

int movePlayer(PlayerState& player, StageMap& map, GuardRoster& guards,
               GameMode mode, const SoundTable& sounds) {
  // With screenX 300 and a scrollX of -176 this gives 300 + 176 + 4 = 480.
  player.footX = std::max(0, player.screenX - map.scrollX + footOffsetX);
  player.footY = std::max(0, player.screenY - map.scrollY + footOffsetY);
  player.stepX = 0;
  player.stepY = 0;
  bool anyArrow = KeyIsDown(Key::Left) || KeyIsDown(Key::Right) ||
                  KeyIsDown(Key::Down) || KeyIsDown(Key::Up);
  if (anyArrow) {
    handleArrows(player, map, guards);
    animateWalk(player, map, sounds);
  } else {
    player.moving = false;
  }
  // Set before updateStamina, which reads both values in this same frame.
  if (mode == GameMode::Extra) {
    player.runSpeed = 9;
    player.recoveryDivider = 1;
  }
  updateStamina(player);
  // The combined step is tested whole: a diagonal into a corner is dropped
  // on both axes.
  int nx = player.footX + player.stepX;
  int ny = player.footY + player.stepY;
  if (guardBlocksStep(nx, ny, guards) ||
      cornerBlocked(map, nx, ny, blocksStep)) {
    player.stepX = 0;
    player.stepY = 0;
  }
  // The map moves against her step: 3 pixels to the right take scrollX from -176 to -179, and the
  // next call finds footX 3 greater.
  map.scrollX -= player.stepX;
  map.scrollY -= player.stepY;
  return 0;
}

SpriteDrawRecord heroineSprite(const PlayerState& player) {
  // Each facing has a row of three pictures; the middle one is the standing pose. Row 2 at rest
  // gives 2 * 3 + 1 = 7.
  int column = player.moving ? player.animation.walkFrame : 1;
  int image = player.images[sheetRowOf(player.facing) * 3 + column];
  return SpriteDrawRecord{
      player.screenX,      player.screenY, player.screenX + 40,
      player.screenY + 68, image,          true};
}

void setContinueStamina(PlayerState& player, GameMode mode) {
  // fatigue counts what is used up, so 0 is a full bar; a staminaMax of 300 gives 150 in other
  // modes.
  player.fatigue = mode == GameMode::Extra ? 0 : player.staminaMax / 2;
}
