/*
 * Writes three fields singly, since assigning TitleMenu{} would reset the picture handles to -1.
 */
#include "title_menu_state.h"

void resetTitleMenu(TitleMenu& menu) {
  menu.cursor = 1;
  menu.colourSelected = GfxRgb(255, 255, 255);
  menu.colourNormal = GfxRgb(200, 200, 200);
}
