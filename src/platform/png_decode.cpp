#include "platform/png_decode.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/platform.h"

namespace {

// Takes the surface (nullptr: a failed load).
bool imageOfSurface(SDL_Surface* loaded, Image& out) {
  if (loaded == nullptr) {
    return false;
  }
  if (loaded->w <= 0 || loaded->h <= 0) {
    SDL_FreeSurface(loaded);
    return false;
  }
  SDL_Surface* converted =
      SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (converted == nullptr) {
    return false;
  }
  out.width = converted->w;
  out.height = converted->h;
  out.pixels.resize(static_cast<size_t>(out.width) * out.height);
  SDL_LockSurface(converted);
  for (int y = 0; y < out.height; ++y) {
    std::memcpy(&out.pixels[static_cast<size_t>(y) * out.width],
                static_cast<const char*>(converted->pixels) +
                    static_cast<size_t>(y) * converted->pitch,
                static_cast<size_t>(out.width) * 4);
  }
  SDL_UnlockSurface(converted);
  SDL_FreeSurface(converted);
  return true;
}

}  // namespace

std::string decodePng(const std::vector<unsigned char>& bytes, Image& out) {
  SDL_RWops* from =
      SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (from == nullptr) {
    return "a PNG that cannot be decoded";
  }
  SDL_Surface* decoded = IMG_LoadPNG_RW(from);
  SDL_RWclose(from);
  return imageOfSurface(decoded, out) ? "" : "a PNG that cannot be decoded";
}
