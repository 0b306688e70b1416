// One frame of the school: sky, floor and furniture layers, cones, the
// depth-sorted characters, the covering layer, markers and the HUD.
#pragma once

struct StageMap;
struct PlayerState;
struct GuardRoster;
struct FlagStore;
struct MarkerSets;

struct HudImages {
  int skyBackground = -1;
  int staminaBar = -1;
  int staminaFrame = -1;
  int floorPictures[4] = {-1, -1, -1, -1};  // 1F, 2F, 3F, R
  int lightX = -1;                          // light.png, opens to the left
  int lightY = -1;                          // light_y.png, opens upward
};

// Two steps of the start-up's loading order, which decides the handles.
void loadHudImages(HudImages& hud);
void loadConeImages(HudImages& hud);
// Drawn at the run's brightness, which the sky alone does not take; after
// the rooftop finale (pastFinale) and at the clear without the HUD.
// It only reads: the guards' sprites are filled by their update and the
// stage loader.
void drawWorld(const StageMap& map, const PlayerState& player,
               const GuardRoster& guards, const FlagStore& flags,
               const MarkerSets& markers, const HudImages& hud, bool pastFinale,
               int brightness);
