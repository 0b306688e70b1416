// What the title menu keeps between frames; resetRun puts it back too.
#pragma once

#include "platform.h"

struct TitleMenu {
  int cursor = 1;  // 1 Start, 2 Ranking, 3 BGMConfig, 4 Exit
  Colour colourSelected = 0xffffff;
  Colour colourNormal = 0xc8c8c8;
  int font = -1;  // titleFont
  int backdropNormal = -1;
  int backdropDeath = -1;
  int backdropExtra = -1;  // the inverted copy of the Death backdrop
};

// Cursor on Start and the two menu colours, as at start-up; the pictures
// and the font stay.
void resetTitleMenu(TitleMenu& menu);
