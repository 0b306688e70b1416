// Pictures held in a compact exact form: a palette of the picture's own
// colours and one index a pixel, a byte where it has at most 256 colours
// and two bytes up to 65536; or, where that is smaller, each row as runs of
// one colour (a length byte and the index). The backdrops have thousands of
// colours and the animation sheets a few dozen, the map and the loading
// pictures long runs: held so, the game's pictures take 3 MB where they
// took 16 in 0xAARRGGBB. Small pictures (the floor's chips, the sprites'
// cells) stay plain: they are drawn a thousand times a frame straight from
// their pixels, and compacted they would save little.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct PictureIndices {
  // One of the three forms is used, the others are empty.
  std::vector<std::uint8_t> narrow;  // an index a pixel, at most 256 colours
  std::vector<std::uint16_t> wide;   // an index a pixel, otherwise
  // Runs of each row: a length of 1 to 255, then the index (two bytes,
  // low first, where runsWide).
  std::vector<std::uint8_t> runs;
  std::vector<std::uint32_t> rowRuns;  // where each row's runs start
  bool runsWide = false;
};

struct CompactPixels {
  std::vector<std::uint32_t> palette;  // the picture's own colours
  // Shared with a copy whose palette differs (an inverted picture).
  std::shared_ptr<const PictureIndices> indices;
};
