// Strings are rendered once with SDL_ttf (blended, UTF-8) and kept as
// pictures per text, font and colour, so a text drawn again each frame costs
// one picture draw.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/font_resolver.h"
#include "platform/image_store.h"
#include "platform/platform_state.h"
#include "platform/software_renderer.h"
#include "platform/text_fonts.h"

namespace {

enum class Weight { Normal, Bold };

struct FontFace {
  std::string file;
  TTF_Font* font = nullptr;
  TTF_Font* outlined = nullptr;  // the same face stroked one pixel wider
  Weight weight = Weight::Normal;
  bool edged = false;
};

struct CachedText {
  Image image;
  long long lastUsed = 0;
};

using TextKey = std::tuple<int, Colour, std::string>;

struct TextSystem {
  bool started = false;
  std::vector<FontFace> fonts;  // created fonts, by handle
  std::map<std::tuple<std::string, int, int, int>, int> fontsBySetting;
  std::map<TextKey, CachedText> cache;
  int defaultSize = 16;
  int defaultThickness = 6;
  int defaultType = 0;
  int debugFont = -1;
};

TextSystem& textSystem() {
  static TextSystem t;
  return t;
}

constexpr int edgeWidth = 1;
constexpr long long cacheKeepFrames = 120;

// Thickness runs 0..9 with 6 the usual weight; anything from 8 on, the
// title's 15 among them, is bold. Heavier strokes would close up the
// Mincho faces.
Weight weightOf(int thickness) {
  return thickness >= 8 ? Weight::Bold : Weight::Normal;
}

int openFont(const std::string& face, int size, int thickness, int type) {
  TextSystem& t = textSystem();
  auto key = std::make_tuple(face, size, thickness, type);
  auto known = t.fontsBySetting.find(key);
  if (known != t.fontsBySetting.end()) {
    return known->second;
  }
  std::string file = resolveFontFile(face);
  if (file.empty() || size <= 0) {
    return -1;
  }
  FontFace f;
  f.file = file;
  f.weight = weightOf(thickness);
  f.edged = (type & 1) != 0;
  f.font = TTF_OpenFont(file.c_str(), size);
  if (f.font == nullptr) {
    std::fprintf(stderr, "cannot open font %s: %s\n", file.c_str(),
                 TTF_GetError());
    return -1;
  }
  int style = f.weight == Weight::Normal ? TTF_STYLE_NORMAL : TTF_STYLE_BOLD;
  TTF_SetFontStyle(f.font, style);
  if (f.edged) {
    f.outlined = TTF_OpenFont(file.c_str(), size);
    if (f.outlined != nullptr) {
      TTF_SetFontStyle(f.outlined, style);
      TTF_SetFontOutline(f.outlined, edgeWidth);
    }
  }
  t.fonts.push_back(f);
  int handle = static_cast<int>(t.fonts.size()) - 1;
  t.fontsBySetting[key] = handle;
  return handle;
}

SDL_Surface* renderLine(TTF_Font* font, const std::string& text,
                        Colour colour) {
  SDL_Color c{static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8),
              static_cast<Uint8>(colour), 255};
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), c);
  if (rendered == nullptr) {
    return nullptr;
  }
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
    std::memcpy(
        &image.pixels[static_cast<size_t>(y) * s->w],
        static_cast<const char*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
        static_cast<size_t>(s->w) * 4);
  }
  return image;
}

// The glyphs laid over their own one-pixel stroke in black.
Image renderComposite(const FontFace& f, const std::string& text,
                      Colour colour) {
  SDL_Surface* back = renderLine(f.outlined, text, 0x000000);
  SDL_Surface* front = renderLine(f.font, text, colour);
  if (back == nullptr || front == nullptr) {
    SDL_FreeSurface(back);
    SDL_FreeSurface(front);
    return Image();
  }
  SDL_SetSurfaceBlendMode(front, SDL_BLENDMODE_BLEND);
  SDL_Rect at{edgeWidth, edgeWidth, front->w, front->h};
  SDL_BlitSurface(front, nullptr, back, &at);
  Image image = imageOf(back);
  SDL_FreeSurface(back);
  SDL_FreeSurface(front);
  return image;
}

Image renderText(const FontFace& f, const std::string& text, Colour colour) {
  if (f.outlined != nullptr) {
    return renderComposite(f, text, colour);
  }
  SDL_Surface* s = renderLine(f.font, text, colour);
  if (s == nullptr) {
    return Image();
  }
  Image image = imageOf(s);
  SDL_FreeSurface(s);
  return image;
}

const Image* cachedText(int font, const std::string& text, Colour colour) {
  TextSystem& t = textSystem();
  if (font < 0 || font >= static_cast<int>(t.fonts.size())) {
    return nullptr;
  }
  TextKey key(font, colour & 0xFFFFFFu, text);
  auto it = t.cache.find(key);
  if (it == t.cache.end()) {
    CachedText entry;
    entry.image = renderText(t.fonts[font], text, colour & 0xFFFFFFu);
    it = t.cache.emplace(std::move(key), std::move(entry)).first;
  }
  it->second.lastUsed = platformState().presentedFrames;
  return it->second.image.width > 0 ? &it->second.image : nullptr;
}

// Lines are split at line feeds and stacked by the font's line height.
template <typename DrawLine>
void forEachLine(int font, int y, const std::string& utf8, DrawLine draw) {
  TextSystem& t = textSystem();
  if (font < 0 || font >= static_cast<int>(t.fonts.size())) {
    return;
  }
  int skip = TTF_FontLineSkip(t.fonts[font].font);
  size_t start = 0;
  while (start <= utf8.size()) {
    size_t end = utf8.find('\n', start);
    if (end == std::string::npos) {
      end = utf8.size();
    }
    std::string line = utf8.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    if (!line.empty()) {
      draw(line, y);
    }
    y += skip;
    start = end + 1;
  }
}

int defaultFont() {
  TextSystem& t = textSystem();
  return openFont(defaultFontFace, t.defaultSize, t.defaultThickness,
                  t.defaultType);
}

}  // namespace

// A process may end without SysEnd (a fatal data error thrown through a
// test's or a tool's handler, or exit from anywhere): the fonts are closed
// then all the same.
namespace {
void endFontsAtExit() {
  endFonts();
  finishFontResolver();
}
}  // namespace

void startFonts() {
  TextSystem& t = textSystem();
  if (t.started) {
    return;
  }
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "cannot start the fonts: %s\n", TTF_GetError());
    return;
  }
  startFontResolver();
  // Registered after the records it empties were made, so that it runs
  // before their destructors.
  static const bool registered = std::atexit(endFontsAtExit) == 0;
  (void)registered;
  t.started = true;
}

void endFonts() {
  TextSystem& t = textSystem();
  if (!t.started) {
    return;
  }
  t.cache.clear();
  for (FontFace& f : t.fonts) {
    TTF_CloseFont(f.font);
    if (f.outlined != nullptr) {
      TTF_CloseFont(f.outlined);
    }
  }
  t.fonts.clear();
  t.fontsBySetting.clear();
  t.debugFont = -1;
  endFontResolver();
  TTF_Quit();
  t = TextSystem{};  // the default font's size, thickness and type too
}

int debugFont() {
  TextSystem& t = textSystem();
  if (t.started && t.debugFont < 0) {
    t.debugFont = openFont(defaultFontFace, 16, 6, 0);
  }
  return t.debugFont;
}

int debugLineHeight() {
  int font = debugFont();
  return font < 0 ? 16 : TTF_FontLineSkip(textSystem().fonts[font].font);
}

void drawUnmodifiedText(int x, int y, const std::string& utf8, Colour colour) {
  TextSystem& t = textSystem();
  if (!t.started) {
    return;
  }
  const Image* image = cachedText(debugFont(), utf8, colour);
  if (image != nullptr) {
    drawImageUnmodified(*image, x, y);
  }
}

void ageTextCache() {
  TextSystem& t = textSystem();
  long long now = platformState().presentedFrames;
  if (now % 60 != 0) {
    return;
  }
  for (auto it = t.cache.begin(); it != t.cache.end();) {
    if (now - it->second.lastUsed > cacheKeepFrames) {
      it = t.cache.erase(it);
    } else {
      ++it;
    }
  }
}

int GfxCreateFont(const std::string& face, int size, int thickness, int type) {
  if (!textSystem().started) {
    return -1;
  }
  return openFont(face, size, thickness, type);
}

void GfxTextFont(int x, int y, const std::string& utf8, Colour colour,
                 int font) {
  if (!textSystem().started) {
    return;
  }
  forEachLine(font, y, utf8, [&](const std::string& line, int lineY) {
    const Image* image = cachedText(font, line, colour);
    if (image != nullptr) {
      drawImage(*image, -1, x, lineY, x + image->width, lineY + image->height,
                true);
    }
  });
}

void GfxText(int x, int y, const std::string& utf8, Colour colour) {
  if (!textSystem().started) {
    return;
  }
  GfxTextFont(x, y, utf8, colour, defaultFont());
}

void GfxTextFormat(int x, int y, Colour colour, const char* format, ...) {
  char buffer[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  GfxText(x, y, buffer, colour);
}

void GfxSetFontSize(int size) { textSystem().defaultSize = size; }

void GfxSetFontThickness(int thickness) {
  textSystem().defaultThickness = thickness;
}

void GfxSetFontType(int type) { textSystem().defaultType = type; }

int GfxFontSize() { return textSystem().defaultSize; }

std::string GfxFontFile(int font) {
  const TextSystem& t = textSystem();
  if (font < 0 || font >= static_cast<int>(t.fonts.size())) {
    return std::string();
  }
  return t.fonts[font].file;
}

int GfxDefaultFont() { return defaultFont(); }
