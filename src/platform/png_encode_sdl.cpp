// The bytes of a PNG file made by SDL_image.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/png_encode.h"

namespace {

// SDL_image writes the PNG into a stream; this one grows a vector.
std::vector<unsigned char>& bytesOf(SDL_RWops* stream) {
  // The pointer is put there by encodePng; the vector stays the caller's, so the stream only
  // borrows it.
  return *static_cast<std::vector<unsigned char>*>(
      stream->hidden.unknown.data1);
}

size_t appendBytes(SDL_RWops* stream, const void* data, size_t size,
                   size_t count) {
  const auto* from = static_cast<const unsigned char*>(data);
  bytesOf(stream).insert(bytesOf(stream).end(), from, from + size * count);
  // SDL counts a write in items, not bytes: size 4 and count 2 add 8 bytes and return 2.
  return count;
}

Sint64 streamSize(SDL_RWops* stream) {
  return static_cast<Sint64>(bytesOf(stream).size());
}

// The writer only appends; a seek that asks for anything else fails.
Sint64 seekEnd(SDL_RWops* stream, Sint64 offset, int whence) {
  Sint64 end = streamSize(stream);
  // SDL_RWtell asks for offset 0 from RW_SEEK_CUR; the position is the vector's size, as writes
  // only append.
  if (offset == 0 && whence != RW_SEEK_SET) {
    return end;
  }
  return whence == RW_SEEK_SET && offset == end ? end : -1;
}

size_t readNothing(SDL_RWops*, void*, size_t, size_t) { return 0; }

int closeStream(SDL_RWops* stream) {
  // Frees the stream alone, as the bytes must outlast it.
  SDL_FreeRW(stream);
  return 0;
}

}  // namespace

bool encodePng(const std::uint32_t* pixels, int width, int height,
               std::vector<unsigned char>& bytes) {
  std::vector<std::uint32_t> opaque(static_cast<size_t>(width) * height);
  for (size_t i = 0; i < opaque.size(); ++i) {
    // The callers' 0xRRGGBB has no alpha, which ARGB8888 would take as transparent: 0x00123456
    // becomes 0xff123456.
    opaque[i] = 0xff000000u | (pixels[i] & 0xffffffu);
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      opaque.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_RWops* stream = surface == nullptr ? nullptr : SDL_AllocRW();
  if (stream == nullptr) {
    // Reached with a null surface too, which SDL_FreeSurface accepts.
    SDL_FreeSurface(surface);
    return false;
  }
  stream->size = streamSize;
  stream->seek = seekEnd;
  stream->read = readNothing;
  stream->write = appendBytes;
  stream->close = closeStream;
  stream->hidden.unknown.data1 = &bytes;
  // The 1 has SDL_image close the stream, through closeStream, so it is not freed here.
  bool made = IMG_SavePNG_RW(surface, stream, 1) == 0;
  SDL_FreeSurface(surface);
  return made;
}
