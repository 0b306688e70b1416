// The inner loops step through the source in 16.16 fixed point and keep the
// blend mode and brightness outside the per-pixel work: they run for about
// a thousand chips and several full-screen pictures every frame.
#include "platform/software_renderer.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/draw_list.h"
#include "platform/fast_drawing.h"
#include "platform/platform.h"
#include "platform/platform_state.h"
#include "platform/png_structure.h"
#include "platform/sampling.h"

namespace {

// The blend and brightness as the game set them last (`live`), and those
// of the draw being done now (`applied`): draws are kept until the present
// and done there with the settings they were asked with.
struct BlendAndBright {
  // 1 is an alpha blend and 2 an additive one; currentOp takes every other value for a plain copy.
  int blendMode = 0;
  int blendAmount = 255;
  int brightR = 255, brightG = 255, brightB = 255;
};

// Setters write `live`, commandOf copies it into each kept draw, and apply copies the draw's
// settings into `applied`, which the pixel work reads. brightFull and brightTable are derived from
// `applied`, never from `live`, and have to change together with it.
struct DrawState {
  BlendAndBright live;
  BlendAndBright applied;
  bool brightFull = true;
  std::uint8_t brightTable[3][256];
  std::uint32_t clearColour = 0xFF000000u;
  bool fastPaths = true;
  std::function<void(const DrawCall&)> listener;
};

// Scales a channel value by factor / 255, rounded to the nearest: 200 at factor 128 gives (25600 +
// 127) / 255 = 100. Factor 255 maps each value to itself. The factor must lie in 0..255 for the
// result to fit a byte.
void fillBrightTable(std::uint8_t* table, int factor) {
  for (int v = 0; v < 256; ++v) {
    table[v] = static_cast<std::uint8_t>((v * factor + 127) / 255);
  }
}

// The tables must start as the identity: `applied` starts at 255, so apply sees no change on a
// first draw at full brightness and leaves them unfilled.
DrawState makeDrawState() {
  DrawState s;
  for (int c = 0; c < 3; ++c) {
    fillBrightTable(s.brightTable[c], 255);
  }
  return s;
}

DrawState& drawState() {
  static DrawState state = makeDrawState();
  return state;
}

// The tables are borrowed from the draw state and are refilled when the brightness changes, so a
// context is good for one draw only.
struct PixelContext {
  const std::uint8_t* tr;
  const std::uint8_t* tg;
  const std::uint8_t* tb;
  std::uint32_t amount;  // 0..255
};

// The three choices are template arguments, so their tests are settled at compile time and cost
// nothing per pixel. Each pixel written gets alpha 255, whatever the source held.
template <PixelOp op, bool bright, bool useAlpha>
inline void blendPixel(std::uint32_t& d, std::uint32_t s,
                       const PixelContext& c) {
  std::uint32_t a = useAlpha ? (s >> 24) : 255u;
  if (useAlpha && a == 0) {
    return;
  }
  std::uint32_t r = (s >> 16) & 0xFF, g = (s >> 8) & 0xFF, b = s & 0xFF;
  if (bright) {
    r = c.tr[r];
    g = c.tg[g];
    b = c.tb[b];
  }
  if (op == PixelOp::Copy) {
    d = 0xFF000000u | (r << 16) | (g << 8) | b;
    return;
  }
  // The picture's alpha and the blend amount multiply: alpha 128 at amount 128 gives a weight of
  // about 64 of 255.
  std::uint32_t f = useAlpha ? div255(a * c.amount) : c.amount;
  if (op == PixelOp::Alpha && f == 255) {
    d = 0xFF000000u | (r << 16) | (g << 8) | b;
    return;
  }
  std::uint32_t dr = (d >> 16) & 0xFF, dg = (d >> 8) & 0xFF, db = d & 0xFF;
  // The weights f and 255 - f add up to 255, so no channel can overflow. Source 200 over 100 at f
  // = 64 gives (12800 + 19100) / 255, about 125.
  if (op == PixelOp::Alpha) {
    std::uint32_t k = 255 - f;
    dr = div255(r * f + dr * k);
    dg = div255(g * f + dg * k);
    db = div255(b * f + db * k);
  } else {
    // The destination keeps its full weight here, so the sum can pass 255 and has to be capped
    // before it is packed, or it would spill into the next channel.
    dr = std::min<std::uint32_t>(255, dr + div255(r * f));
    dg = std::min<std::uint32_t>(255, dg + div255(g * f));
    db = std::min<std::uint32_t>(255, db + div255(b * f));
  }
  d = 0xFF000000u | (dr << 16) | (dg << 8) | db;
}

// axisSetup fills this in, one axis at a time. A step is negative on a mirrored axis, and the
// start already allows for what was clipped off the near edge.
struct Span {
  int dx0, dx1, dy0, dy1;       // clipped destination, exclusive ends
  std::int32_t u0, du, v0, dv;  // 16.16 source position of dx0 / dy0
};

template <PixelOp op, bool bright, bool useAlpha>
void blitSpan(const Image& image, const Span& span, const PixelContext& c) {
  // The last argument is false because the pixels below may show through or be blended with; the
  // fills that overwrite their whole span pass true.
  std::uint32_t* buffer =
      backBufferFor(span.dx0, span.dx1, span.dy0, span.dy1, false);
  std::int32_t v = span.v0;
  // Room for one source row of the widest picture allowed, 64 KB of stack.
  std::uint32_t scratch[maxPictureSide];
  int srcRow = v >> 16;
  const std::uint32_t* src = pictureRow(image, srcRow, scratch);
  for (int y = span.dy0; y < span.dy1; ++y, v += span.dv) {
    // A row is fetched only when the source row changes. With 240 rows drawn 480 high, v starts at
    // 0x4000 and steps by 0x8000, giving rows 0, 0, 1, 1 and so on, so each fetch serves two
    // lines.
    if ((v >> 16) != srcRow) {
      srcRow = v >> 16;
      src = pictureRow(image, srcRow, scratch);
    }
    std::uint32_t* dst = buffer + static_cast<size_t>(y) * screenWidth;
    std::int32_t u = span.u0;
    for (int x = span.dx0; x < span.dx1; ++x, u += span.du) {
      blendPixel<op, bright, useAlpha>(dst[x], src[u >> 16], c);
    }
  }
}

template <PixelOp op, bool bright>
void blitChooseAlpha(const Image& image, const Span& span,
                     const PixelContext& c, bool transparent) {
  if (transparent) {
    blitSpan<op, bright, true>(image, span, c);
  } else {
    blitSpan<op, bright, false>(image, span, c);
  }
}

template <PixelOp op>
void blitChooseBright(const Image& image, const Span& span,
                      const PixelContext& c, bool transparent, bool bright) {
  if (!bright) {
    blitChooseAlpha<op, false>(image, span, c, transparent);
  } else {
    blitChooseAlpha<op, true>(image, span, c, transparent);
  }
}

PixelOp currentOp(bool forceNormal) {
  const BlendAndBright& s = drawState().applied;
  if (!forceNormal && s.blendMode == 2) {
    return PixelOp::Add;
  }
  if (!forceNormal && s.blendMode == 1) {
    return PixelOp::Alpha;
  }
  return PixelOp::Copy;
}

// What a draw does with the current blend and brightness: a transparent
// draw in mode 0 is an alpha blend at the full amount.
DrawSettings settingsOf(bool transparent, bool forceNormal) {
  // Reads `applied`, so apply must have run for the draw in hand.
  const DrawState& s = drawState();
  DrawSettings d;
  d.op = currentOp(forceNormal);
  d.amount =
      forceNormal ? 255u : static_cast<std::uint32_t>(s.applied.blendAmount);
  d.transparent = transparent;
  // The stored blend amount is dropped here: mode 0 with an amount of 100 left over still draws at
  // 255.
  if (d.op == PixelOp::Copy && transparent) {
    d.op = PixelOp::Alpha;
    d.amount = 255;
  }
  d.brightFull = forceNormal || s.brightFull;
  if (!d.brightFull) {
    d.r = s.applied.brightR;
    d.g = s.applied.brightG;
    d.b = s.applied.brightB;
  }
  // The tables are handed over even when forceNormal is set, and may then hold another brightness.
  // Whoever uses them for such a draw must look at brightFull first.
  for (int c = 0; c < 3; ++c) {
    d.tables[c] = s.brightTable[c];
  }
  return d;
}

// Turns the run-time settings into one of the compiled loops. Copy never looks at alpha, since
// settingsOf has made every transparent copy an alpha blend.
void blit(const Image& image, const Span& span, const DrawSettings& d) {
  PixelContext c{d.tables[0], d.tables[1], d.tables[2], d.amount};
  bool bright = !d.brightFull;
  switch (d.op) {
    case PixelOp::Copy:
      blitChooseBright<PixelOp::Copy>(image, span, c, false, bright);
      break;
    case PixelOp::Alpha:
      blitChooseBright<PixelOp::Alpha>(image, span, c, d.transparent, bright);
      break;
    case PixelOp::Add:
      blitChooseBright<PixelOp::Add>(image, span, c, d.transparent, bright);
      break;
  }
}

// Runs when the draw is asked for, not when it is done, so the listener sees the live settings and
// the corners before clipping.
void report(int handle, int x1, int y1, int x2, int y2, bool transparent) {
  const DrawState& s = drawState();
  if (s.listener) {
    const BlendAndBright& l = s.live;
    s.listener(DrawCall{handle, x1, y1, x2, y2, transparent, l.blendMode,
                        l.blendAmount, l.brightR, l.brightG, l.brightB});
  }
}

// A draw as the game asks it now, kept for the present.
DrawCommand commandOf(DrawCommand::Kind kind) {
  const BlendAndBright& l = drawState().live;
  DrawCommand c;
  c.kind = kind;
  c.blendMode = l.blendMode;
  c.blendAmount = l.blendAmount;
  c.brightR = l.brightR;
  c.brightG = l.brightG;
  c.brightB = l.brightB;
  return c;
}

// A picture is kept by its handle and looked up again when drawn. A negative handle keeps the
// address of the image itself, which must therefore stay valid until the command is done.
void keepImageDraw(const Image& image, int handle, int x1, int y1, int x2,
                   int y2, bool transparent, bool unmodified) {
  DrawCommand c = commandOf(handle >= 0 ? DrawCommand::Kind::Picture
                                        : DrawCommand::Kind::Text);
  c.handle = handle;
  c.text = handle >= 0 ? nullptr : &image;
  c.x1 = x1;
  c.y1 = y1;
  c.x2 = x2;
  c.y2 = y2;
  c.transparent = transparent;
  c.unmodified = unmodified;
  keepDraw(c);
}

void keepFill(int x0, int y0, int x1, int y1, std::uint32_t colour) {
  DrawCommand c = commandOf(DrawCommand::Kind::Fill);
  c.x1 = x0;
  c.y1 = y0;
  c.x2 = x1;
  c.y2 = y1;
  c.colour = colour;
  keepDraw(c);
}

// The brightness tables follow the draw being done.
void apply(const DrawCommand& c) {
  DrawState& s = drawState();
  BlendAndBright& a = s.applied;
  a.blendMode = c.blendMode;
  a.blendAmount = c.blendAmount;
  // Draws in a row mostly share a brightness, so the 768 table entries are worked out again only
  // when it differs from the last draw's.
  if (a.brightR != c.brightR || a.brightG != c.brightG ||
      a.brightB != c.brightB) {
    a.brightR = c.brightR;
    a.brightG = c.brightG;
    a.brightB = c.brightB;
    s.brightFull = a.brightR == 255 && a.brightG == 255 && a.brightB == 255;
    fillBrightTable(s.brightTable[0], a.brightR);
    fillBrightTable(s.brightTable[1], a.brightG);
    fillBrightTable(s.brightTable[2], a.brightB);
  }
}

// A picture of one opaque colour (the black of the fades) drawn so that
// each pixel it covers takes its colour, brightened: a fill of the span,
// with no copy prepared for each brightness it is drawn in.
bool filledWithItsColour(const Image& image, const Span& span,
                         const DrawSettings& d) {
  // Additive draws and smaller amounts depend on what lies below, and a palette colour that is not
  // opaque would too, so these are left to the other paths.
  if (!isCompact(image) || image.compact.palette.size() != 1 ||
      (image.compact.palette[0] >> 24) != 255 ||
      !(d.op == PixelOp::Copy || (d.op == PixelOp::Alpha && d.amount == 255))) {
    return false;
  }
  const std::uint32_t c = image.compact.palette[0];
  const std::uint32_t lit =
      d.brightFull
          ? c
          : 0xFF000000u |
                (static_cast<std::uint32_t>(d.tables[0][(c >> 16) & 0xFF])
                 << 16) |
                (static_cast<std::uint32_t>(d.tables[1][(c >> 8) & 0xFF])
                 << 8) |
                d.tables[2][c & 0xFF];
  std::uint32_t* buffer =
      backBufferFor(span.dx0, span.dx1, span.dy0, span.dy1, true);
  for (int y = span.dy0; y < span.dy1; ++y) {
    std::uint32_t* row = buffer + static_cast<size_t>(y) * screenWidth;
    std::fill(row + span.dx0, row + span.dx1, lit);
  }
  return true;
}

// Clips first, then tries the cheapest way: a flat fill, a prepared copy, and last the general
// loop. The first two are tried only with fast paths on. drawPrepared gets the unclipped corners,
// not the span.
void drawSpanOf(const Image& image, int x1, int y1, int x2, int y2,
                bool transparent, bool forceNormal) {
  Span span;
  if (!axisSetup(x1, x2, image.width, screenWidth, span.dx0, span.dx1, span.u0,
                 span.du) ||
      !axisSetup(y1, y2, image.height, screenHeight, span.dy0, span.dy1,
                 span.v0, span.dv)) {
    return;
  }
  DrawSettings d = settingsOf(transparent, forceNormal);
  if (drawState().fastPaths && filledWithItsColour(image, span, d)) {
    return;
  }
  if (drawState().fastPaths && drawPrepared(image, x1, y1, x2, y2, d)) {
    return;
  }
  blit(image, span, d);
}

// The ends are exclusive, and a rectangle that is empty or turned round after clipping draws
// nothing. The colour must have its top byte clear, since colour >> 16 indexes a table of 256.
void fillSpan(int x0, int y0, int x1, int y1, std::uint32_t colour) {
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, screenWidth);
  y1 = std::min(y1, screenHeight);
  if (x0 >= x1 || y0 >= y1) {
    return;
  }
  DrawSettings d = settingsOf(false, false);
  if (drawState().fastPaths && d.op == PixelOp::Copy) {
    std::uint32_t c =
        0xFF000000u |
        (static_cast<std::uint32_t>(d.tables[0][colour >> 16]) << 16) |
        (static_cast<std::uint32_t>(d.tables[1][(colour >> 8) & 0xFF]) << 8) |
        d.tables[2][colour & 0xFF];
    std::uint32_t* buffer = backBufferFor(x0, x1, y0, y1, true);
    for (int y = y0; y < y1; ++y) {
      std::uint32_t* row = buffer + static_cast<size_t>(y) * screenWidth;
      std::fill(row + x0, row + x1, c);
    }
    return;
  }
  // A one-pixel picture stretched over the rectangle goes through the same
  // blending as every picture.
  static Image dot{1, 1, {0}, {}, {}};
  // Made opaque because the colour comes without alpha.
  dot.pixels[0] = 0xFF000000u | colour;
  // With start and step zero on both axes, every destination pixel reads the dot's single pixel.
  Span span{x0, x1, y0, y1, 0, 0, 0, 0};
  blit(dot, span, d);
}

}  // namespace

// Nothing is drawn yet: the listener is told at once, and the draw waits in the list until
// drawCommand carries it out.
void drawImage(const Image& image, int handle, int x1, int y1, int x2, int y2,
               bool transparent) {
  report(handle, x1, y1, x2, y2, transparent);
  keepImageDraw(image, handle, x1, y1, x2, y2, transparent, false);
}

// Not reported to the listener. The handle of -1 keeps the image by address, and the last flag
// becomes forceNormal when it is drawn.
void drawImageUnmodified(const Image& image, int x, int y) {
  keepImageDraw(image, -1, x, y, x + image.width, y + image.height, true, true);
}

// Carries out one kept draw. The settings are applied first because everything below reads them
// from the draw state.
void drawCommand(const DrawCommand& c) {
  apply(c);
  switch (c.kind) {
    case DrawCommand::Kind::Clear:
      clearBackBuffer(c.colour);
      break;
    case DrawCommand::Kind::Picture:
    case DrawCommand::Kind::Text: {
      // A handle that no longer finds a picture by now is passed over.
      const Image* image = c.text != nullptr ? c.text : findImage(c.handle);
      if (image != nullptr) {
        drawSpanOf(*image, c.x1, c.y1, c.x2, c.y2, c.transparent, c.unmodified);
      }
      break;
    }
    case DrawCommand::Kind::Fill:
      fillSpan(c.x1, c.y1, c.x2, c.y2, c.colour);
      break;
  }
}

// The flag is not stored with each draw, so it also governs draws already kept but not yet done.
void GfxUseFastPaths(bool on) { drawState().fastPaths = on; }

void GfxUseBackBuffer() {}

// The colour is taken now; a later GfxSetClearColour does not alter a clear already kept.
void GfxClear() {
  DrawCommand c = commandOf(DrawCommand::Kind::Clear);
  c.colour = drawState().clearColour;
  keepDraw(c);
}

void GfxSetClearColour(int r, int g, int b) {
  drawState().clearColour = 0xFF000000u | GfxRgb(r, g, b);
}

// An unknown handle draws nothing and is not reported either.
void GfxDraw(int x, int y, int image, bool transparent) {
  const Image* found = findImage(image);
  if (found != nullptr) {
    drawImage(*found, image, x, y, x + found->width, y + found->height,
              transparent);
  }
}

void GfxDrawStretched(int x1, int y1, int x2, int y2, int image,
                      bool transparent) {
  const Image* found = findImage(image);
  if (found != nullptr) {
    drawImage(*found, image, x1, y1, x2, y2, transparent);
  }
}

// The corners may come in any order. The listener hears of one draw with the corners as given,
// even when it is empty or its outline becomes four fills.
void GfxFillRect(int x1, int y1, int x2, int y2, Colour colour, bool filled) {
  report(-1, x1, y1, x2, y2, false);
  int left = std::min(x1, x2), right = std::max(x1, x2);
  int top = std::min(y1, y2), bottom = std::max(y1, y2);
  colour &= 0xFFFFFFu;
  if (filled) {
    keepFill(left, top, right, bottom, colour);
    return;
  }
  if (right - left <= 0 || bottom - top <= 0) {
    return;
  }
  // The four edges share no pixel, so a blended outline has no corner blended twice. For 10 x 5 at
  // the origin the rows are y = 0 and y = 4, and the sides cover y = 1 to 3. At a height of 1 or 2
  // the sides come out empty and fillSpan drops them.
  keepFill(left, top, right, top + 1, colour);
  if (bottom - top > 1) {
    keepFill(left, bottom - 1, right, bottom, colour);
  }
  keepFill(left, top + 1, left + 1, bottom - 1, colour);
  if (right - left > 1) {
    keepFill(right - 1, top + 1, right, bottom - 1, colour);
  }
}

// Holds for draws asked from now on; those already kept have their own copy. The amount is clamped
// because blendPixel takes 255 - f unsigned, which would wrap for anything larger.
void GfxSetBlend(int mode, int amount) {
  BlendAndBright& l = drawState().live;
  l.blendMode = mode;
  l.blendAmount = std::clamp(amount, 0, 255);
}

void GfxSetBright(int r, int g, int b) {
  BlendAndBright& l = drawState().live;
  l.brightR = std::clamp(r, 0, 255);
  l.brightG = std::clamp(g, 0, 255);
  l.brightB = std::clamp(b, 0, 255);
}

// Packs 0xRRGGBB with the top byte zero, each channel clamped: (300, 128, -5) gives 0xFF8000.
Colour GfxRgb(int r, int g, int b) {
  return (static_cast<Colour>(std::clamp(r, 0, 255)) << 16) |
         (static_cast<Colour>(std::clamp(g, 0, 255)) << 8) |
         static_cast<Colour>(std::clamp(b, 0, 255));
}

// The listener outlives the reset, so it is moved out before the state is replaced. Settings and
// tables are replaced together and still agree; fast paths are on again.
void resetDrawState() {
  DrawState& s = drawState();
  auto listener = std::move(s.listener);
  s = makeDrawState();
  s.listener = std::move(listener);
  resetDrawList();
}

// An empty function stops the reports.
void GfxSetDrawListener(std::function<void(const DrawCall&)> listener) {
  drawState().listener = std::move(listener);
}

// Kept draws are done first, or the pixel would lack those asked since the last present. Off the
// screen the answer is 0, the same as black.
std::uint32_t GfxReadPixel(int x, int y) {
  if (x < 0 || y < 0 || x >= screenWidth || y >= screenHeight) {
    return 0;
  }
  drawKeptNow();
  return backBuffer()[static_cast<size_t>(y) * screenWidth + x] & 0xFFFFFFu;
}

// Does not see draws asked since the present. GfxPresent keeps this frame only when it is not
// showing it in a window.
std::uint32_t GfxReadPresentedPixel(int x, int y) {
  if (x < 0 || y < 0 || x >= screenWidth || y >= screenHeight) {
    return 0;
  }
  return presentedBuffer()[static_cast<size_t>(y) * screenWidth + x] &
         0xFFFFFFu;
}

// Rows of screenWidth pixels in memory that belongs to the presented buffer, with the top byte
// left in, unlike the two readers above.
const std::uint32_t* GfxPresentedFrame() { return presentedBuffer().data(); }
