// Pictures held in a compact exact form: a palette of the picture's own
// colours and one index a pixel, a byte where it has at most 256 colours
// and two bytes up to 65536. The backdrops have thousands of colours and
// the animation sheets a few dozen: held so, the game's pictures take 6 MB
// where they took 16 in 0xAARRGGBB. Small pictures (the floor's chips, the
// sprites' cells) stay plain: they are drawn a thousand times a frame
// straight from their pixels, and compacted they would save little.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct PictureIndices {
  std::vector<std::uint8_t> narrow;  // at most 256 colours
  std::vector<std::uint16_t> wide;   // otherwise
};

struct CompactPixels {
  std::vector<std::uint32_t> palette;  // the picture's own colours
  // Shared with a copy whose palette differs (an inverted picture).
  std::shared_ptr<const PictureIndices> indices;
};
