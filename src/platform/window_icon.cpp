// The installed game runs in a folder of the player's own, where none of
// the package's icon files is to be found, so the icon is built in: the
// 64 x 64 picture of the icon set, which window managers scale down for
// their task bars. It is decoded as the game's own pictures are. A picture
// that does not decode leaves the window without an icon and the game goes
// on.
#include <SDL.h>

#include <iterator>
#include <vector>

#include "platform/platform_state.h"
#include "platform/png_decode.h"
#include "platform/png_structure.h"
#include "window_icon_png.h"

void setWindowIcon(SDL_Window* window) {
  const std::vector<unsigned char> bytes(std::begin(windowIconPng),
                                         std::end(windowIconPng));
  int width = 0, height = 0;
  Image icon;
  if (!pngStructureProblem(bytes.data(), bytes.size(), width, height).empty() ||
      !decodePng(bytes, icon).empty()) {
    return;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      icon.pixels.data(), icon.width, icon.height, 32, icon.width * 4,
      SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) {
    return;
  }
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}
