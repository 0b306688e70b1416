// Text lines in the page, drawn by stb_truetype from the IPA font files
// packed with the page's data. The metrics follow the desktop's: the font's
// size is its em in pixels, lines are the face's line gap apart, advances
// are rounded per glyph, a bold face is widened by a tenth of its size and
// an edged one is laid over its own black stroke one pixel wide.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/font_raster.h"
#include "platform/platform.h"
#include "platform/whole_file.h"

struct RasterFont {
  std::vector<unsigned char> file;
  stbtt_fontinfo info{};
  float scale = 0;
  int ascent = 0;
  int height = 0;
  int lineSkip = 0;
  int bolden = 0;  // extra pixels of stroke to the right
  bool edged = false;
};

namespace {

constexpr int edgeWidth = 1;

// The glyphs' coverage, 0..255, on a canvas of width x font height.
std::vector<unsigned char> coverage(const RasterFont& f,
                                    const std::vector<int>& codes, int& width) {
  std::vector<int> glyphs, xs;
  int x = 0;
  for (size_t i = 0; i < codes.size(); ++i) {
    int glyph = stbtt_FindGlyphIndex(&f.info, codes[i]);
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&f.info, glyph, &advance, &bearing);
    glyphs.push_back(glyph);
    xs.push_back(x);
    x += static_cast<int>(std::lround(advance * f.scale));
  }
  width = x + f.bolden;
  std::vector<unsigned char> cover(static_cast<size_t>(width) * f.height, 0);
  for (size_t i = 0; i < glyphs.size(); ++i) {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&f.info, glyphs[i], f.scale, f.scale, &x0, &y0, &x1,
                            &y1);
    int w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0) {
      continue;
    }
    std::vector<unsigned char> glyph(static_cast<size_t>(w) * h);
    stbtt_MakeGlyphBitmap(&f.info, glyph.data(), w, h, w, f.scale, f.scale,
                          glyphs[i]);
    for (int gy = 0; gy < h; ++gy) {
      int ty = f.ascent + y0 + gy;
      if (ty < 0 || ty >= f.height) {
        continue;
      }
      for (int gx = 0; gx < w; ++gx) {
        int tx = xs[i] + x0 + gx;
        if (tx < 0 || tx >= width) {
          continue;
        }
        unsigned char& c = cover[static_cast<size_t>(ty) * width + tx];
        c = std::max(c, glyph[static_cast<size_t>(gy) * w + gx]);
      }
    }
  }
  return cover;
}

// Widens every stroke to the right by `by` pixels.
void embolden(std::vector<unsigned char>& cover, int width, int height,
              int by) {
  if (by <= 0) {
    return;
  }
  for (int y = 0; y < height; ++y) {
    unsigned char* row = cover.data() + static_cast<size_t>(y) * width;
    for (int x = width - 1; x >= 0; --x) {
      for (int k = 1; k <= by && x - k >= 0; ++k) {
        row[x] = std::max(row[x], row[x - k]);
      }
    }
  }
}

std::uint32_t pixel(Colour colour, int alpha) {
  return (static_cast<std::uint32_t>(alpha) << 24) | (colour & 0xFFFFFFu);
}

Image plainImage(const std::vector<unsigned char>& cover, int width, int height,
                 Colour colour) {
  Image image;
  image.width = width;
  image.height = height;
  image.pixels.resize(cover.size());
  for (size_t i = 0; i < cover.size(); ++i) {
    image.pixels[i] = pixel(colour, cover[i]);
  }
  return image;
}

// The glyphs over a black stroke: the coverage grown by one pixel every
// way, then the glyphs blended on top of it.
Image edgedImage(const std::vector<unsigned char>& cover, int width, int height,
                 Colour colour) {
  int w = width + 2 * edgeWidth, h = height + 2 * edgeWidth;
  Image image;
  image.width = w;
  image.height = h;
  image.pixels.assign(static_cast<size_t>(w) * h, 0);
  auto at = [&](int x, int y) -> int {
    if (x < 0 || y < 0 || x >= width || y >= height) {
      return 0;
    }
    return cover[static_cast<size_t>(y) * width + x];
  };
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int stroke = 0;
      for (int dy = -edgeWidth; dy <= edgeWidth; ++dy) {
        for (int dx = -edgeWidth; dx <= edgeWidth; ++dx) {
          stroke = std::max(stroke, at(x - edgeWidth + dx, y - edgeWidth + dy));
        }
      }
      int front = at(x - edgeWidth, y - edgeWidth);
      // Front over back, both with alpha, back black.
      int alpha = front + stroke * (255 - front) / 255;
      Colour c = 0;
      if (alpha > 0) {
        int r = ((colour >> 16) & 0xFF) * front / alpha;
        int g = ((colour >> 8) & 0xFF) * front / alpha;
        int b = (colour & 0xFF) * front / alpha;
        c = static_cast<Colour>((r << 16) | (g << 8) | b);
      }
      image.pixels[static_cast<size_t>(y) * w + x] = pixel(c, alpha);
    }
  }
  return image;
}

}  // namespace

bool startRaster() { return true; }

void endRaster() {}

RasterFont* openRasterFont(const std::string& file, int size, bool bold,
                           bool edged) {
  auto* f = new RasterFont;
  if (!readWholeFile(file, f->file) ||
      stbtt_InitFont(&f->info, f->file.data(),
                     stbtt_GetFontOffsetForIndex(f->file.data(), 0)) == 0) {
    std::fprintf(stderr, "cannot open font %s\n", file.c_str());
    delete f;
    return nullptr;
  }
  f->scale =
      stbtt_ScaleForMappingEmToPixels(&f->info, static_cast<float>(size));
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&f->info, &ascent, &descent, &gap);
  f->ascent = static_cast<int>(std::ceil(ascent * f->scale));
  f->height = static_cast<int>(std::ceil((ascent - descent) * f->scale));
  f->lineSkip =
      static_cast<int>(std::ceil((ascent - descent + gap) * f->scale));
  f->bolden = bold ? size / 10 : 0;
  f->edged = edged;
  return f;
}

void closeRasterFont(RasterFont* font) { delete font; }

int rasterLineSkip(const RasterFont& font) { return font.lineSkip; }

Image rasterText(const RasterFont& font, const std::string& utf8,
                 Colour colour) {
  std::vector<int> codes = SysDecodeUtf8(utf8.c_str());
  if (codes.empty()) {
    return Image();
  }
  int width = 0;
  std::vector<unsigned char> cover = coverage(font, codes, width);
  if (width <= 0) {
    return Image();
  }
  embolden(cover, width, font.height, font.bolden);
  return font.edged ? edgedImage(cover, width, font.height, colour)
                    : plainImage(cover, width, font.height, colour);
}
