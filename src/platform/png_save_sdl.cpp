// Pictures written as PNG files by SDL_image.
#include <SDL.h>
#include <SDL_image.h>

#include "platform/image_store.h"
#include "platform/platform.h"

bool saveImagePng(const std::uint32_t* pixels, int width, int height,
                  const std::string& path) {
  // The surface borrows the caller's pixels instead of copying them, so they must stay alive until
  // it is freed. Their top byte is saved as alpha, so 0x00RRGGBB would come out transparent.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint32_t*>(pixels), width, height, 32, width * 4,
      SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) {
    return false;
  }
  bool ok = IMG_SavePNG(surface, FileNativePath(path).c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
}
