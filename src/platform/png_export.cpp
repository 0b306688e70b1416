// Pictures of frames and of whole stages as PNG files. The picture is made
// in memory and written as an output file, so that a full disk or a pipe
// in its place is told, not left behind as an empty file.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/png_encode.h"

namespace {

bool savePng(const std::string& path, const std::uint32_t* pixels, int width,
             int height, std::string* why) {
  std::vector<unsigned char> bytes;
  std::string reason;
  bool saved = encodePng(pixels, width, height, bytes);
  if (!saved) {
    reason = "the picture could not be made";
  } else {
    saved = FileSaveOutput(path, bytes, reason);
  }
  if (why != nullptr) {
    *why = reason;
  }
  return saved;
}

}  // namespace

bool GfxSavePresentedPng(const std::string& path, std::string* why) {
  return savePng(path, GfxPresentedFrame(), screenWidth, screenHeight, why);
}

bool GfxSavePixelsPng(const std::string& path, int width, int height,
                      const std::vector<std::uint32_t>& pixels,
                      std::string* why) {
  if (width <= 0 || height <= 0 ||
      pixels.size() != static_cast<size_t>(width) * height) {
    if (why != nullptr) {
      *why = "no picture";
    }
    return false;
  }
  return savePng(path, pixels.data(), width, height, why);
}
