// One frame of the school: sky, floor and furniture layers, cones, the
// depth-sorted characters, the covering layer, markers and the HUD.
#pragma once

struct StageMap;
struct PlayerState;
struct GuardRoster;
struct FlagStore;

struct HudImages {
  int skyBackground = -1;
  int staminaBar = -1;
  int staminaFrame = -1;
  int floorPictures[4] = {-1, -1, -1, -1};  // 1F, 2F, 3F, R
  int lightX = -1;                          // light.png, opens to the left
  int lightY = -1;                          // light_y.png, opens upward
};

// Reset by resetStageRecords.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
extern HudImages hudImages;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

void loadHudImages();
void loadConeImages();
// Drawn at the run's brightness, which the sky alone does not take.
void drawWorld(StageMap& map, PlayerState& player, GuardRoster& guards,
               FlagStore& flags, int brightness);
