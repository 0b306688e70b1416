// Fonts through fontconfig and SDL_ttf, with the rendered strings cached.
#pragma once

#include <string>

#include "platform/platform.h"

void startFonts();
void endFonts();
// Draws with normal blending at full brightness, at (x, y), in the default
// font of size 16 (the debug lines).
void drawUnmodifiedText(int x, int y, const std::string& utf8, Colour colour);
// Height of a line of the debug font.
int debugLineHeight();
// Forgets strings not drawn for a while; called once per present.
void ageTextCache();
