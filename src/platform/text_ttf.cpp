// Text lines drawn by SDL_ttf (FreeType).
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstring>

#include "platform/font_raster.h"

// Turns a line of UTF-8 text into an Image of 0xAARRGGBB pixels by way of short-lived SDL
// surfaces. startRaster has to succeed before a font is opened, and fonts are closed before
// endRaster shuts SDL_ttf down. rasterText picks its path by whether the second face exists: the
// glyphs alone, or the glyphs blended over a wider black copy of themselves. Either way the pixels
// are copied out before the surfaces are freed.
struct RasterFont {
  TTF_Font* font = nullptr;
  TTF_Font* outlined = nullptr;  // the same face stroked one pixel wider
};

namespace {

constexpr int edgeWidth = 1;

SDL_Surface* renderLine(TTF_Font* font, const std::string& text,
                        Colour colour) {
  // Each cast keeps the low byte, so 0x102030 gives red 0x10, green 0x20, blue 0x30; bits above
  // the red are ignored and the text is drawn opaque.
  SDL_Color c{static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8),
              static_cast<Uint8>(colour), 255};
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), c);
  if (rendered == nullptr) {
    return nullptr;
  }
  // imageOf copies four bytes a pixel, so the surface must be in this format whatever SDL_ttf
  // returned.
  SDL_Surface* converted =
      SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  return converted;
}

Image imageOf(SDL_Surface* s) {
  Image image;
  image.width = s->w;
  image.height = s->h;
  image.pixels.resize(static_cast<size_t>(s->w) * s->h);
  for (int y = 0; y < s->h; ++y) {
    // Row by row, as a surface's pitch may be larger than its width times four.
    std::memcpy(
        &image.pixels[static_cast<size_t>(y) * s->w],
        static_cast<const char*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
        static_cast<size_t>(s->w) * 4);
  }
  return image;
}

// The glyphs laid over their own one-pixel stroke in black.
Image renderComposite(const RasterFont& f, const std::string& text,
                      Colour colour) {
  SDL_Surface* back = renderLine(f.outlined, text, 0x000000);
  SDL_Surface* front = renderLine(f.font, text, colour);
  // Either render can fail alone; SDL_FreeSurface accepts null, so both are released here.
  if (back == nullptr || front == nullptr) {
    SDL_FreeSurface(back);
    SDL_FreeSurface(front);
    return Image();
  }
  SDL_SetSurfaceBlendMode(front, SDL_BLENDMODE_BLEND);
  // The stroke widens the back by edgeWidth on every side, so the front moves in by as much to sit
  // centred on it.
  SDL_Rect at{edgeWidth, edgeWidth, front->w, front->h};
  SDL_BlitSurface(front, nullptr, back, &at);
  Image image = imageOf(back);
  SDL_FreeSurface(back);
  SDL_FreeSurface(front);
  return image;
}

}  // namespace

bool startRaster() {
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "cannot start the fonts: %s\n", TTF_GetError());
    return false;
  }
  return true;
}

void endRaster() { TTF_Quit(); }

RasterFont* openRasterFont(const std::string& file, int size, bool bold,
                           bool edged) {
  TTF_Font* font = TTF_OpenFont(file.c_str(), size);
  if (font == nullptr) {
    std::fprintf(stderr, "cannot open font %s: %s\n", file.c_str(),
                 TTF_GetError());
    return nullptr;
  }
  auto* f = new RasterFont;
  f->font = font;
  int style = bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
  TTF_SetFontStyle(f->font, style);
  if (edged) {
    // The outline is a setting of the TTF_Font itself, hence a second handle. If it cannot be
    // opened, the font still works and rasterText draws it without an edge.
    f->outlined = TTF_OpenFont(file.c_str(), size);
    if (f->outlined != nullptr) {
      TTF_SetFontStyle(f->outlined, style);
      TTF_SetFontOutline(f->outlined, edgeWidth);
    }
  }
  return f;
}

void closeRasterFont(RasterFont* font) {
  if (font == nullptr) {
    return;
  }
  TTF_CloseFont(font->font);
  if (font->outlined != nullptr) {
    TTF_CloseFont(font->outlined);
  }
  delete font;
}

int rasterLineSkip(const RasterFont& font) {
  return TTF_FontLineSkip(font.font);
}

Image rasterText(const RasterFont& font, const std::string& utf8,
                 Colour colour) {
  if (font.outlined != nullptr) {
    return renderComposite(font, utf8, colour);
  }
  SDL_Surface* s = renderLine(font.font, utf8, colour);
  if (s == nullptr) {
    return Image();
  }
  Image image = imageOf(s);
  SDL_FreeSurface(s);
  return image;
}
