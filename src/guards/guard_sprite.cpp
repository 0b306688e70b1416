#include "guard_record.h"
#include "guard_update.h"
#include "platform.h"

// A guard far off screen keeps its last sprite; the margin is its sight.
void fillGuardSprite(GuardRecord& guard) {
  double margin = guard.sightLength;
  bool inX = guard.anchorX > -margin && guard.anchorX < screenWidth + margin;
  bool inY = guard.anchorY > -margin && guard.anchorY < screenHeight + margin;
  if (!inX || !inY) {
    return;
  }
  guard.sprite = SpriteDrawRecord{
      guard.anchorX - 4,
      guard.anchorY - 4,
      guard.anchorX + 36,
      guard.anchorY + 64,
      guard.images[3 * sheetRowOf(guard.facing) + guard.animCell],
      guard.active};
}
