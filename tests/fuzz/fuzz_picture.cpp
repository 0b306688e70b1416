// Picture loading on any bytes: as a picture and as a strip of cells, from
// the bytes as they are and again with the CRC of every whole chunk made
// true, so that mutations inside chunks reach the decoder instead of
// stopping at the CRC check.
#include <zlib.h>

#include <cstring>
#include <vector>

#include "fuzz_support.h"
#include "platform.h"

namespace {

std::uint32_t bigEndian(const std::uint8_t* b) {
  return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) |
         (std::uint32_t{b[2]} << 8) | b[3];
}

std::vector<std::uint8_t> withTrueCrcs(const std::uint8_t* data,
                                       std::size_t size) {
  std::vector<std::uint8_t> bytes(data, data + size);
  for (std::size_t at = 8; at + 12 <= size;) {
    std::uint32_t length = bigEndian(&bytes[at]);
    if (length > size - at - 12) {
      break;
    }
    std::uint32_t crc =
        static_cast<std::uint32_t>(crc32(0, &bytes[at + 4], length + 4));
    for (int i = 0; i < 4; ++i) {
      bytes[at + 8 + length + i] =
          static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    }
    at += std::size_t{length} + 12;
  }
  return bytes;
}

void loadAndDraw(const std::uint8_t* data, std::size_t size) {
  restartPlatform();
  writeInput("GameData\\Picture\\fuzz.png", data, size);
  int picture = GfxLoadImage("GameData\\Picture\\fuzz.png");
  GfxDraw(0, 0, picture, true);
  GfxDrawStretched(10, 10, 5, 40, picture, false);
  int cells[4];
  GfxLoadStrip("GameData\\Picture\\fuzz.png", 4, 2, 2, 16, 16, cells);
  GfxDraw(0, 0, cells[3], true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  startFuzzing();
  loadAndDraw(data, size);
  std::vector<std::uint8_t> fixed = withTrueCrcs(data, size);
  if (fixed.size() >= 8 && std::memcmp(fixed.data(), data, size) != 0) {
    loadAndDraw(fixed.data(), fixed.size());
  }
  return 0;
}
