/*
 * Turns a picture's 32-bit pixels into a palette and indices, and back, without losing a colour.
 * compactPicture numbers the colours through ColourIndex into 16-bit indices, then keeps them as
 * runs if asRuns finds those smaller, else as one or two bytes a pixel. The image is changed only
 * once a form is settled, so a picture that is too small or has too many colours stays plain.
 * plainPixels goes the other way, row by row through pictureRow.
 */
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/image_store.h"

namespace {

// Below this many pixels a picture stays plain (see picture_rows.h).
constexpr std::size_t smallestCompactPixels = 128 * 128;
// As many as a 16-bit index can tell apart, 0 to 65535.
constexpr std::size_t widestPalette = 65536;

// The picture's colours, each given its index in order of first
// appearance, in a table that grows with them (most pictures have a few
// hundred); -1 once there are more than widestPalette.
struct ColourIndex {
  // Open addressing at most half full: 0 marks a free slot, so an index is
  // stored with one added.
  std::vector<std::uint64_t> slots = std::vector<std::uint64_t>(1024);
  std::vector<std::uint32_t> palette;

  // The mask needs a power of two, which 1024 doubled stays. The shift mixes high bits into the
  // low ones the mask keeps.
  static std::size_t slotOf(std::uint32_t c, std::size_t size) {
    std::uint32_t h = c * 2654435761u;
    return (h ^ (h >> 15)) & (size - 1);
  }
  // For refilling a grown table: c must not be in it yet.
  void insert(std::uint32_t c, std::uint32_t indexPlusOne) {
    std::size_t at = slotOf(c, slots.size());
    while (slots[at] != 0) {
      at = (at + 1) & (slots.size() - 1);
    }
    // Index plus one in the high half, colour in the low: colour 0 at index 0 is stored as 1 <<
    // 32, so it is not taken for a free slot.
    slots[at] = (std::uint64_t{indexPlusOne} << 32) | c;
  }
  long find(std::uint32_t c) {
    std::size_t at = slotOf(c, slots.size());
    while (slots[at] != 0) {
      if (static_cast<std::uint32_t>(slots[at]) == c) {
        return static_cast<long>(slots[at] >> 32) - 1;
      }
      at = (at + 1) & (slots.size() - 1);
    }
    // Reached only by a new colour, so a picture of exactly 65536 colours still passes.
    if (palette.size() == widestPalette) {
      return -1;
    }
    palette.push_back(c);
    // The 513th colour makes 1026 > 1024: the table doubles to 2048 and is refilled from the
    // palette, the new colour included. Otherwise `at` is still the free slot where the search
    // ended.
    if (palette.size() * 2 > slots.size()) {
      slots.assign(slots.size() * 2, 0);
      for (std::size_t i = 0; i < palette.size(); ++i) {
        insert(palette[i], static_cast<std::uint32_t>(i + 1));
      }
    } else {
      slots[at] = (std::uint64_t{palette.size()} << 32) | c;
    }
    return static_cast<long>(palette.size() - 1);
  }
};

template <typename Index>
std::vector<Index> narrowed(const std::vector<std::uint16_t>& wide) {
  return std::vector<Index>(wide.begin(), wide.end());
}

// The rows as runs into out, when they take fewer bytes than `than`.
bool asRuns(const std::vector<std::uint16_t>& indices, int width, int height,
            bool wideIndex, std::size_t than, PictureIndices& out) {
  std::vector<std::uint8_t> runs;
  std::vector<std::uint32_t> rowRuns(static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    // Runs never cross rows, so a row can be read from its offset without those before it.
    rowRuns[y] = static_cast<std::uint32_t>(runs.size());
    const std::uint16_t* row =
        indices.data() + static_cast<std::size_t>(y) * width;
    for (int x = 0; x < width;) {
      // A length must fit a byte: 600 equal pixels become runs of 255, 255 and 90.
      int length = 1;
      while (x + length < width && length < 255 && row[x + length] == row[x]) {
        ++length;
      }
      runs.push_back(static_cast<std::uint8_t>(length));
      runs.push_back(static_cast<std::uint8_t>(row[x] & 0xFF));
      if (wideIndex) {
        runs.push_back(static_cast<std::uint8_t>(row[x] >> 8));
      }
      x += length;
      // The row offsets count too, four bytes each. Giving up here leaves out untouched, and runs
      // stop growing once they cannot win.
      if (runs.size() + rowRuns.size() * 4 >= than) {
        return false;
      }
    }
  }
  runs.shrink_to_fit();
  out.runs = std::move(runs);
  out.rowRuns = std::move(rowRuns);
  out.runsWide = wideIndex;
  return true;
}

}  // namespace

void compactPicture(Image& image) {
  if (isCompact(image) || image.pixels.size() < smallestCompactPixels) {
    return;
  }
  ColourIndex colours;
  std::vector<std::uint16_t> wide(image.pixels.size());
  // Differs from the first pixel in every bit, so that pixel is looked up; later repeats of a
  // colour skip the table.
  std::uint32_t last = ~image.pixels[0];
  long lastIndex = 0;
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    std::uint32_t c = image.pixels[i];
    if (c != last) {
      lastIndex = colours.find(c);
      if (lastIndex < 0) {
        return;
      }
      last = c;
    }
    wide[i] = static_cast<std::uint16_t>(lastIndex);
  }
  auto indices = std::make_shared<PictureIndices>();
  const bool narrow = colours.palette.size() <= 256;
  // What the plain indices would take, the size runs must beat: 307200 bytes for 640 x 480 with up
  // to 256 colours, twice that with more.
  const std::size_t indexBytes = image.pixels.size() * (narrow ? 1 : 2);
  if (!asRuns(wide, image.width, image.height, !narrow, indexBytes, *indices)) {
    if (narrow) {
      indices->narrow = narrowed<std::uint8_t>(wide);
    } else {
      indices->wide = std::move(wide);
    }
  }
  image.compact.palette = std::move(colours.palette);
  image.compact.palette.shrink_to_fit();
  image.compact.indices = std::move(indices);
  // Clearing alone would keep the memory; shrinking asks for it back.
  image.pixels.clear();
  image.pixels.shrink_to_fit();
}

std::vector<std::uint32_t> plainPixels(const Image& image) {
  if (!isCompact(image)) {
    return image.pixels;
  }
  std::vector<std::uint32_t> out(static_cast<std::size_t>(image.width) *
                                 image.height);
  for (int y = 0; y < image.height; ++y) {
    pictureRow(image, y,
               out.data() + static_cast<std::size_t>(y) * image.width);
  }
  return out;
}
