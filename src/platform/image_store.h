// Pictures in the renderer's own pixel format (0xAARRGGBB, not
// premultiplied), converted once at load. Handles index the store.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/picture_rows.h"
#include "platform/prepared_picture.h"

struct Image {
  int width = 0;
  int height = 0;
  // Never changed once stored; empty when the picture is compact.
  std::vector<std::uint32_t> pixels;
  CompactPixels compact;
  mutable PreparedPictures prepared;
};

// Whether the picture's pixels are held as palette indices.
inline bool isCompact(const Image& image) {
  return image.compact.indices != nullptr;
}

// Row y of the picture: its own pixels, or the row expanded into scratch
// (room for image.width pixels).
inline const std::uint32_t* pictureRow(const Image& image, int y,
                                       std::uint32_t* scratch) {
  const std::size_t start = static_cast<std::size_t>(y) * image.width;
  if (!isCompact(image)) {
    return image.pixels.data() + start;
  }
  const std::uint32_t* palette = image.compact.palette.data();
  const PictureIndices& in = *image.compact.indices;
  if (!in.narrow.empty()) {
    const std::uint8_t* row = in.narrow.data() + start;
    for (int x = 0; x < image.width; ++x) {
      scratch[x] = palette[row[x]];
    }
  } else if (!in.wide.empty()) {
    const std::uint16_t* row = in.wide.data() + start;
    for (int x = 0; x < image.width; ++x) {
      scratch[x] = palette[row[x]];
    }
  } else {
    const std::uint8_t* run = in.runs.data() + in.rowRuns[y];
    for (int x = 0; x < image.width;) {
      int length = run[0];
      std::uint32_t index = run[1];
      if (in.runsWide) {
        index |= std::uint32_t{run[2]} << 8;
        run += 3;
      } else {
        run += 2;
      }
      std::fill_n(scratch + x, length, palette[index]);
      x += length;
    }
  }
  return scratch;
}

// Compacts the pictures stored plain before the first frame was shown;
// nothing until then.
void compactWaitingPictures();
// Holds the picture compact where that is exact and worth it; the pixels
// stay plain otherwise.
void compactPicture(Image& image);
// The picture's pixels in 0xAARRGGBB, whichever form it is held in.
std::vector<std::uint32_t> plainPixels(const Image& image);

// Calls visit with every picture stored.
void forEachImage(void (*visit)(const Image&));
// The picture of a handle; nullptr for -1.
const Image* findImage(int image);
int addImage(Image image);
// Loads a PNG file of at most 4096 x 4096 pixels, decoded whole now (a
// picture that cannot be drawn is known before the first frame, and no
// frame waits for a decode); false on failure, with one line on stderr
// naming a file that is there but is no such picture, and why.
bool loadImageFile(const std::string& path, Image& out);
