/*
 * Restores only cursor and colours; font and backdrop handles survive a run reset.
 */
#include "title_menu_state.h"

void resetTitleMenu() {
  titleMenu.cursor = 1;
  titleMenu.colourSelected = GfxRgb(255, 255, 255);
  titleMenu.colourNormal = GfxRgb(200, 200, 200);
}
