// The installed game runs in a folder of the player's own, where none of
// the package's icon files is to be found, so the icon is built in: the
// 64 x 64 picture of the icon set, which window managers scale down for
// their task bars. A picture that does not decode leaves the window without
// an icon and the game goes on.
#include <SDL.h>
#include <SDL_image.h>

#include "platform/platform_state.h"
#include "window_icon_png.h"

void setWindowIcon(SDL_Window* window) {
  SDL_RWops* bytes = SDL_RWFromConstMem(windowIconPng, sizeof windowIconPng);
  if (bytes == nullptr) {
    return;
  }
  SDL_Surface* icon = IMG_LoadPNG_RW(bytes);
  SDL_RWclose(bytes);
  if (icon == nullptr) {
    return;
  }
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}
