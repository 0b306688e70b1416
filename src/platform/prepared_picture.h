// Copies of a picture made ready for the fast drawing paths: stretched to
// the size it is drawn at and multiplied by the brightness it is drawn
// with, so that drawing it again is a plain row copy or blend. A picture is
// prepared only once the same size and brightness are asked in three
// frames running (a fade, which changes the brightness every frame or two,
// keeps nothing), and it keeps a few copies at most: a copy used in this
// frame or the last is never given up for another (that draw takes the
// plain path), so no picture is prepared anew at every draw. A small picture
// drawn many times in one frame at a passing brightness (the floor's chips
// in a fade) has one more copy, remade when that brightness changes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// How a picture's alpha looks: every pixel opaque, every pixel either
// opaque or invisible, or anything.
enum class AlphaKind { Unknown, Opaque, Binary, Mixed };

struct PreparedPicture {
  int width = 0;  // signed: negative when drawn mirrored on that axis
  int height = 0;
  int r = 255, g = 255, b = 255;
  AlphaKind alpha = AlphaKind::Unknown;
  long long lastUse = 0;              // draws counted by the renderer
  long long lastUseFrame = 0;         // presents
  std::vector<std::uint32_t> pixels;  // |width| x |height|, as drawn
};

// Belongs to one picture and is never copied with it: a copy of a picture
// (an inverted one) starts without any.
struct PreparedPictures {
  struct Asked {
    int width, height, r, g, b;
    long long frame;    // the present it was last asked in
    int framesRunning;  // asked in this many presents one after another
    int drawsInFrame;   // asked this many times in that present
  };
  // Fades hold a brightness for a frame or two; a picture drawn the same
  // way for this many frames running is drawn so in play.
  static constexpr int framesBeforeCopy = 3;
  // Small pictures (chips, sprites, cones) may be drawn at several sizes
  // in one frame; screen-sized ones keep two copies at most.
  static constexpr size_t keptCopies = 16;
  static constexpr size_t keptLargeCopies = 2;
  static constexpr long long largePixels = 100000;
  static constexpr int rememberedAsks = 16;
  // A size and brightness drawn this many times within one frame is drawn
  // from the passing copy, one per picture and small pictures only.
  static constexpr int drawsBeforePassingCopy = 3;
  static constexpr long long largestPassingPixels = 128 * 128;
  // A copy not drawn for this many presents is given up: the pictures of
  // the scenes left behind do not stay in memory as copies.
  static constexpr long long idlePresentsBeforeRelease = 60;
  std::vector<PreparedPicture> copies;
  PreparedPicture passing;
  Asked asked[rememberedAsks] = {};
  int askedCount = 0;
  int nextAsked = 0;
  AlphaKind alpha = AlphaKind::Unknown;  // of the picture itself

  PreparedPictures() = default;
  PreparedPictures(const PreparedPictures&) {}
  PreparedPictures& operator=(const PreparedPictures& other) {
    if (this != &other) {
      *this = PreparedPictures();
    }
    return *this;
  }
  PreparedPictures(PreparedPictures&&) = default;
  PreparedPictures& operator=(PreparedPictures&&) = default;
};

AlphaKind alphaKindOf(const std::uint32_t* pixels, std::size_t count);
