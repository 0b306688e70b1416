// Pictures of frames and of whole stages as PNG files. The picture is made
// in memory and written as an output file, so that a full disk or a pipe
// in its place is told, not left behind as an empty file.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace {

// SDL_image writes the PNG into a stream; this one grows a vector.
std::vector<unsigned char>& bytesOf(SDL_RWops* stream) {
  return *static_cast<std::vector<unsigned char>*>(
      stream->hidden.unknown.data1);
}

size_t appendBytes(SDL_RWops* stream, const void* data, size_t size,
                   size_t count) {
  const auto* from = static_cast<const unsigned char*>(data);
  bytesOf(stream).insert(bytesOf(stream).end(), from, from + size * count);
  return count;
}

Sint64 streamSize(SDL_RWops* stream) {
  return static_cast<Sint64>(bytesOf(stream).size());
}

// The writer only appends; a seek that asks for anything else fails.
Sint64 seekEnd(SDL_RWops* stream, Sint64 offset, int whence) {
  Sint64 end = streamSize(stream);
  if (offset == 0 && whence != RW_SEEK_SET) {
    return end;
  }
  return whence == RW_SEEK_SET && offset == end ? end : -1;
}

size_t readNothing(SDL_RWops*, void*, size_t, size_t) { return 0; }

int closeStream(SDL_RWops* stream) {
  SDL_FreeRW(stream);
  return 0;
}

// 0xRRGGBB pixels, row by row, as the bytes of an opaque PNG.
bool encodePng(const std::uint32_t* pixels, int width, int height,
               std::vector<unsigned char>& bytes) {
  std::vector<std::uint32_t> opaque(static_cast<size_t>(width) * height);
  for (size_t i = 0; i < opaque.size(); ++i) {
    opaque[i] = 0xff000000u | (pixels[i] & 0xffffffu);
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      opaque.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_RWops* stream = surface == nullptr ? nullptr : SDL_AllocRW();
  if (stream == nullptr) {
    SDL_FreeSurface(surface);
    return false;
  }
  stream->size = streamSize;
  stream->seek = seekEnd;
  stream->read = readNothing;
  stream->write = appendBytes;
  stream->close = closeStream;
  stream->hidden.unknown.data1 = &bytes;
  bool made = IMG_SavePNG_RW(surface, stream, 1) == 0;
  SDL_FreeSurface(surface);
  return made;
}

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
