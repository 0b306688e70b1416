#include "platform/image_store.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "platform/platform_state.h"

namespace {

std::vector<Image>& images() {
  static std::vector<Image> store;
  return store;
}

}  // namespace

const Image* findImage(int image) {
  if (image < 0 || image >= static_cast<int>(images().size())) {
    return nullptr;
  }
  return &images()[image];
}

int addImage(Image image) {
  images().push_back(std::move(image));
  return static_cast<int>(images().size()) - 1;
}

bool loadImageFile(const std::string& path, Image& out) {
  SDL_Surface* loaded = IMG_Load(FileNativePath(path).c_str());
  if (loaded == nullptr) {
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

bool saveImagePng(const std::uint32_t* pixels, int width, int height,
                  const std::string& path) {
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

int GfxLoadImage(const std::string& path) {
  Image image;
  if (!loadImageFile(path, image)) {
    return -1;
  }
  return addImage(std::move(image));
}

int GfxLoadStrip(const std::string& path, int count, int columns, int rows,
                 int cellW, int cellH, int* handles) {
  for (int i = 0; i < count; ++i) {
    handles[i] = -1;
  }
  Image sheet;
  if (count <= 0 || columns <= 0 || rows <= 0 || cellW <= 0 || cellH <= 0 ||
      !loadImageFile(path, sheet)) {
    return -1;
  }
  for (int i = 0; i < count; ++i) {
    int left = (i % columns) * cellW;
    int top = (i / columns) * cellH;
    Image cell;
    cell.width = cellW;
    cell.height = cellH;
    // Parts of a cell beyond the sheet stay transparent.
    cell.pixels.assign(static_cast<size_t>(cellW) * cellH, 0);
    for (int y = 0; y < cellH; ++y) {
      int sy = top + y;
      if (sy >= sheet.height) {
        break;
      }
      for (int x = 0; x < cellW && left + x < sheet.width; ++x) {
        cell.pixels[static_cast<size_t>(y) * cellW + x] =
            sheet.pixels[static_cast<size_t>(sy) * sheet.width + left + x];
      }
    }
    handles[i] = addImage(std::move(cell));
  }
  return 0;
}

int GfxImageWidth(int image) {
  const Image* found = findImage(image);
  return found == nullptr ? 0 : found->width;
}

int GfxImageHeight(int image) {
  const Image* found = findImage(image);
  return found == nullptr ? 0 : found->height;
}

int GfxInvert(int image) {
  const Image* found = findImage(image);
  if (found == nullptr) {
    return -1;
  }
  Image inverted = *found;
  for (std::uint32_t& p : inverted.pixels) {
    p = (p & 0xFF000000u) | (~p & 0x00FFFFFFu);
  }
  return addImage(std::move(inverted));
}

void dropImages() { images().clear(); }
