#include "platform/fast_drawing.h"

#include <algorithm>
#include <cstdlib>

#include "platform/pixel_rows.h"
#include "platform/platform.h"
#include "platform/platform_state.h"
#include "platform/png_structure.h"
#include "platform/sampling.h"

namespace {

// Larger stretches (a picture blown up far past the screen) are drawn by
// the plain path rather than kept as a copy.
constexpr long long largestCopyPixels = 1024 * 1024;

// Counts requests, not frames, so that copies used in the same frame still have an order for
// makeRoom.
long long& useClock() {
  static long long clock = 0;
  return clock;
}

AlphaKind ownAlpha(const Image& image) {
  PreparedPictures& p = image.prepared;
  if (p.alpha == AlphaKind::Unknown) {
    p.alpha = isCompact(image)
                  ? alphaKindOf(image.compact.palette.data(),
                                image.compact.palette.size())
                  : alphaKindOf(image.pixels.data(), image.pixels.size());
  }
  return p.alpha;
}

// The picture stretched to |w| x |h| exactly as the plain path samples it,
// and multiplied by the brightness, into |p| (whose buffer is reused).
void prepareInto(PreparedPicture& p, const Image& image, int w, int h,
                 const DrawSettings& s) {
  p.width = w;
  p.height = h;
  p.r = s.r;
  p.g = s.g;
  p.b = s.b;
  int aw = std::abs(w), ah = std::abs(h);
  int d0 = 0, d1 = 0;
  std::int32_t u0 = 0, du = 0, v0 = 0, dv = 0;
  axisSetup(w < 0 ? aw : 0, w < 0 ? 0 : aw, image.width, aw, d0, d1, u0, du);
  axisSetup(h < 0 ? ah : 0, h < 0 ? 0 : ah, image.height, ah, d0, d1, v0, dv);
  p.pixels.resize(static_cast<size_t>(aw) * ah);
  std::uint32_t* out = p.pixels.data();
  std::int32_t v = v0;
  std::uint32_t scratch[maxPictureSide];
  for (int y = 0; y < ah; ++y, v += dv) {
    const std::uint32_t* row = pictureRow(image, v >> 16, scratch);
    std::int32_t u = u0;
    for (int x = 0; x < aw; ++x, u += du) {
      std::uint32_t c = row[u >> 16];
      if (!s.brightFull) {
        c = (c & 0xFF000000u) |
            (static_cast<std::uint32_t>(s.tables[0][(c >> 16) & 0xFF]) << 16) |
            (static_cast<std::uint32_t>(s.tables[1][(c >> 8) & 0xFF]) << 8) |
            s.tables[2][c & 0xFF];
      }
      *out++ = c;
    }
  }
  p.alpha = alphaKindOf(p.pixels.data(), p.pixels.size());
}

bool sameCopy(const PreparedPicture& c, int w, int h, const DrawSettings& s) {
  return c.width == w && c.height == h && c.r == s.r && c.g == s.g &&
         c.b == s.b;
}

// Width and height keep their sign, so a mirrored draw counts as a different request.
bool sameAsk(const PreparedPictures::Asked& a, int w, int h,
             const DrawSettings& s) {
  return a.width == w && a.height == h && a.r == s.r && a.g == s.g &&
         a.b == s.b;
}

bool isLarge(long long w, long long h) {
  return std::abs(w) * std::abs(h) > PreparedPictures::largePixels;
}

enum class Asked { Seldom, OftenThisFrame, FramesRunning };

// How often this size and brightness have been asked; remembers the ask.
Asked noteAsk(PreparedPictures& p, int w, int h, const DrawSettings& s,
              long long frame) {
  for (int i = 0; i < p.askedCount; ++i) {
    PreparedPictures::Asked& a = p.asked[i];
    if (sameAsk(a, w, h, s)) {
      if (a.frame != frame) {
        a.framesRunning = a.frame == frame - 1 ? a.framesRunning + 1 : 1;
        a.frame = frame;
        a.drawsInFrame = 0;
      }
      ++a.drawsInFrame;
      if (a.framesRunning >= PreparedPictures::framesBeforeCopy) {
        return Asked::FramesRunning;
      }
      return a.drawsInFrame >= PreparedPictures::drawsBeforePassingCopy
                 ? Asked::OftenThisFrame
                 : Asked::Seldom;
    }
  }
  p.asked[p.nextAsked] = {w, h, s.r, s.g, s.b, frame, 1, 1};
  p.nextAsked = (p.nextAsked + 1) % PreparedPictures::rememberedAsks;
  p.askedCount = std::min(p.askedCount + 1, PreparedPictures::rememberedAsks);
  return Asked::Seldom;
}

// The copy to prepare into: a new one while there is room for one more of
// that largeness, else the oldest of them whose buffer holds |pixels| (or
// the oldest), reused: a run played again then prepares its sizes without
// allocating. None when every one was used in this frame or the last. Small and
// large copies are counted apart, so that a screen-sized picture keeps its copy
// beside the sprite sizes of the same file.
PreparedPicture* roomFor(PreparedPictures& p, bool large, size_t pixels,
                         long long frame) {
  size_t kept =
      large ? PreparedPictures::keptLargeCopies : PreparedPictures::keptCopies;
  PreparedPicture* oldest = nullptr;
  PreparedPicture* oldestBigEnough = nullptr;
  size_t alike = 0;
  for (PreparedPicture& c : p.copies) {
    if (isLarge(c.width, c.height) != large) {
      continue;
    }
    ++alike;
    if (c.lastUseFrame >= frame - 1) {
      continue;
    }
    if (oldest == nullptr || c.lastUse < oldest->lastUse) {
      oldest = &c;
    }
    if (c.pixels.capacity() >= pixels &&
        (oldestBigEnough == nullptr || c.lastUse < oldestBigEnough->lastUse)) {
      oldestBigEnough = &c;
    }
  }
  if (alike < kept) {
    p.copies.reserve(PreparedPictures::keptCopies +
                     PreparedPictures::keptLargeCopies);
    return &p.copies.emplace_back();
  }
  return oldestBigEnough != nullptr ? oldestBigEnough : oldest;
}

const PreparedPicture* stamped(PreparedPicture& copy, long long now,
                               long long frame) {
  copy.lastUse = now;
  copy.lastUseFrame = frame;
  return &copy;
}

void releaseIdle(const Image& image) {
  PreparedPictures& p = image.prepared;
  const long long before =
      SysPresentedFrames() - PreparedPictures::idlePresentsBeforeRelease;
  std::erase_if(p.copies, [before](const PreparedPicture& c) {
    return c.lastUseFrame < before;
  });
  if (!p.passing.pixels.empty() && p.passing.lastUseFrame < before) {
    p.passing = PreparedPicture();
  }
}

// Looks for idle copies twice a second, at the first draw of that present.
void releaseIdleCopies(long long frame) {
  static long long lastLook = 0;
  if (frame < lastLook || frame - lastLook >= 30) {
    lastLook = frame;
    forEachImage(releaseIdle);
  }
}

// The copy for this size and brightness: kept once it is asked frame after
// frame; the passing copy when it is drawn again and again within a frame
// (a chip of the floor during a fade, a new brightness every frame or two).
const PreparedPicture* preparedFor(const Image& image, int w, int h,
                                   const DrawSettings& s) {
  PreparedPictures& p = image.prepared;
  long long now = ++useClock();
  long long frame = SysPresentedFrames();
  releaseIdleCopies(frame);
  for (PreparedPicture& copy : p.copies) {
    if (sameCopy(copy, w, h, s)) {
      return stamped(copy, now, frame);
    }
  }
  long long pixels = static_cast<long long>(std::abs(w)) * std::abs(h);
  if (pixels > largestCopyPixels) {
    return nullptr;
  }
  Asked asked = noteAsk(p, w, h, s, frame);
  bool passing = !p.passing.pixels.empty() && sameCopy(p.passing, w, h, s);
  PreparedPicture* copy =
      asked == Asked::FramesRunning
          ? roomFor(p, isLarge(w, h), static_cast<size_t>(pixels), frame)
          : nullptr;
  if (copy != nullptr) {
    if (passing) {
      std::swap(*copy, p.passing);
    } else {
      prepareInto(*copy, image, w, h, s);
    }
    return stamped(*copy, now, frame);
  }
  if (passing) {
    return stamped(p.passing, now, frame);
  }
  if (asked != Asked::Seldom &&
      pixels <= PreparedPictures::largestPassingPixels) {
    prepareInto(p.passing, image, w, h, s);
    return stamped(p.passing, now, frame);
  }
  return nullptr;
}

// The rows of one draw: a row loop known at compile time, so that it is
// inlined into the loop over rows (chips are 32 rows of 32 pixels).
struct Rows {
  std::uint32_t* to;
  const std::uint32_t* from;
  int fromStride;
  int width;
  int height;
  std::uint32_t amount;
  const DrawSettings* lit;  // the brightness, for a source brightened here
};

using RowsFunction = void (*)(const Rows&);
using RowFunction = void (*)(std::uint32_t*, const std::uint32_t*, int,
                             std::uint32_t);

template <RowFunction row>
void eachRow(const Rows& r) {
  std::uint32_t* to = r.to;
  const std::uint32_t* from = r.from;
  for (int y = 0; y < r.height; ++y, to += screenWidth, from += r.fromStride) {
    row(to, from, r.width, r.amount);
  }
}

// A picture drawn at its own size in a brightness it has no copy for (a
// full-screen picture in a fade): brightened a piece of a row at a time.
template <RowFunction row>
void eachBrightenedRow(const Rows& r) {
  constexpr int piece = 256;
  std::uint32_t lit[piece];
  std::uint32_t* to = r.to;
  const std::uint32_t* from = r.from;
  for (int y = 0; y < r.height; ++y, to += screenWidth, from += r.fromStride) {
    for (int x = 0; x < r.width; x += piece) {
      int n = std::min(piece, r.width - x);
      brightenRow(lit, from + x, n, *r.lit);
      row(to + x, lit, n, r.amount);
    }
  }
}

struct RowsChoice {
  RowsFunction rows;
  bool overwrites;  // writes every pixel without reading it
};

template <RowFunction row>
RowsChoice rowsOf(bool brighten, bool overwrites = false) {
  return {brighten ? eachBrightenedRow<row> : eachRow<row>, overwrites};
}

RowsChoice chooseRows(const DrawSettings& s, AlphaKind alpha, bool brighten) {
  bool weighted = s.transparent && alpha != AlphaKind::Opaque;
  RowsChoice copy = alpha == AlphaKind::Opaque
                        ? rowsOf<opaqueRow>(brighten, true)
                        : rowsOf<copyRow>(brighten, true);
  switch (s.op) {
    case PixelOp::Copy:
      return copy;
    case PixelOp::Alpha:
      if (!weighted) {
        return s.amount == 255 ? copy
                               : rowsOf<blendRow<Factor::Amount>>(brighten);
      }
      if (s.amount == 255) {
        return alpha == AlphaKind::Binary
                   ? rowsOf<keyedRow>(brighten)
                   : rowsOf<blendRow<Factor::Alpha>>(brighten);
      }
      return rowsOf<blendRow<Factor::AlphaTimesAmount>>(brighten);
    case PixelOp::Add:
      if (!weighted) {
        return rowsOf<addRow<Factor::Amount>>(brighten);
      }
      return s.amount == 255
                 ? rowsOf<addRow<Factor::Alpha>>(brighten)
                 : rowsOf<addRow<Factor::AlphaTimesAmount>>(brighten);
  }
  return copy;
}

}  // namespace

// An all-255 picture passes both tests, so Opaque is asked first. No pixels at all count as
// Opaque.
AlphaKind alphaKindOf(const std::uint32_t* pixels, std::size_t count) {
  bool opaque = true, binary = true;
  for (std::size_t i = 0; i < count; ++i) {
    std::uint32_t a = pixels[i] >> 24;
    opaque = opaque && a == 255;
    binary = binary && (a == 255 || a == 0);
  }
  return opaque   ? AlphaKind::Opaque
         : binary ? AlphaKind::Binary
                  : AlphaKind::Mixed;
}

bool drawPrepared(const Image& image, int x1, int y1, int x2, int y2,
                  const DrawSettings& s) {
  int w = x2 - x1, h = y2 - y1;
  // A compact picture has no pixels to draw from: it is drawn from a copy,
  // or by the plain path.
  bool unscaled = w == image.width && h == image.height && !isCompact(image);
  const std::uint32_t* pixels = image.pixels.data();
  AlphaKind alpha = AlphaKind::Unknown;
  bool brighten = false;
  if (unscaled && s.brightFull) {
    alpha = ownAlpha(image);
  } else if (const PreparedPicture* p = preparedFor(image, w, h, s)) {
    pixels = p->pixels.data();
    alpha = p->alpha;
  } else if (unscaled) {
    alpha = ownAlpha(image);
    brighten = true;
  } else {
    return false;
  }
  int stride = std::abs(w);
  int left = std::min(x1, x2), top = std::min(y1, y2);
  int dx0 = std::max(left, 0), dx1 = std::min(left + stride, screenWidth);
  int dy0 = std::max(top, 0), dy1 = std::min(top + std::abs(h), screenHeight);
  if (dx0 < dx1 && dy0 < dy1) {
    RowsChoice choice = chooseRows(s, alpha, brighten);
    std::uint32_t* buffer =
        backBufferFor(dx0, dx1, dy0, dy1, choice.overwrites);
    choice.rows(
        Rows{buffer + static_cast<size_t>(dy0) * screenWidth + dx0,
             pixels + static_cast<size_t>(dy0 - top) * stride + (dx0 - left),
             stride, dx1 - dx0, dy1 - dy0, s.amount, &s});
  }
  return true;
}

void resetPictureUseClock() { useClock() = 0; }
