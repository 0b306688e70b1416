// Debug mode: switched on the title screen with Left Shift held while F12
// is pressed; shows positions, the tile under the player, a guard's sight
// and the run timer, and makes the heroine impossible to catch.
#pragma once

struct GameObjects;

void debugSwitch(bool& debugMode);
void drawDebugLines(const GameObjects& game);
