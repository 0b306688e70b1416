/*
 * Writes a pixel buffer as an opaque PNG: it refuses sizes that disagree with the pixel count,
 * then forces alpha to 255 in a copy.
 */
#include "image_store.h"
#include "platform.h"

bool GfxSavePixelsPng(const std::string& path, int width, int height,
                      const std::vector<std::uint32_t>& pixels) {
  if (width <= 0 || height <= 0 ||
      pixels.size() != static_cast<size_t>(width) * height) {
    return false;
  }
  std::vector<std::uint32_t> opaque(pixels.size());
  for (size_t i = 0; i < pixels.size(); ++i) {
    opaque[i] = 0xff000000u | (pixels[i] & 0xffffffu);
  }
  return saveImagePng(opaque.data(), width, height, path);
}
