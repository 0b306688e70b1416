// Strings are rendered once by the backend's rasteriser (blended, UTF-8) and
// kept as pictures per text, font and colour, so a text drawn again each
// frame costs one picture draw.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/font_raster.h"
#include "platform/font_resolver.h"
#include "platform/image_store.h"
#include "platform/platform_state.h"
#include "platform/software_renderer.h"
#include "platform/text_fonts.h"

namespace {

// Turns font settings into handles and strings into cached pictures, then draws those pictures. A
// draw call picks a font, splits the text into lines and asks the cache for each line's picture,
// which is rasterised only on a miss. Fonts, cache and default settings share one record between
// startFonts and endFonts, and the text drawing calls do nothing while it is not started. The
// cache ages by presented frames, not by time.
enum class Weight { Normal, Bold };

struct FontFace {
  std::string file;
  // Closed by endFonts through the list of fonts; copies of a FontFace share the pointer and must
  // not close it.
  RasterFont* font = nullptr;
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
  // A handle is an index here, so entries are only appended and the list is emptied as a whole;
  // removing one would shift the handles after it.
  std::vector<FontFace> fonts;  // created fonts, by handle
  // Keyed by the settings as asked for: thickness 6 and 7 get separate handles although both are
  // of normal weight.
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

constexpr long long cacheKeepFrames = 120;

// Thickness runs 0..9 with 6 the usual weight; anything from 8 on, the
// title's 15 among them, is bold. Heavier strokes would close up the
// Mincho faces.
Weight weightOf(int thickness) {
  return thickness >= 8 ? Weight::Bold : Weight::Normal;
}

// Returns the same handle for the same settings, or -1 when no file is found, the size is not
// positive or the font does not open. Failures are not remembered, so the next call tries again.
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
  // Only the lowest bit counts: types 1 and 3 are edged, 0 and 2 are not.
  f.edged = (type & 1) != 0;
  f.font = openRasterFont(file, size, f.weight == Weight::Bold, f.edged);
  if (f.font == nullptr) {
    return -1;
  }
  t.fonts.push_back(f);
  int handle = static_cast<int>(t.fonts.size()) - 1;
  t.fontsBySetting[key] = handle;
  return handle;
}

// The picture stays owned by the cache. Adding entries to the map does not move it, but
// ageTextCache and endFonts may destroy it, so use the pointer at once and do not keep it.
const Image* cachedText(int font, const std::string& text, Colour colour) {
  TextSystem& t = textSystem();
  if (font < 0 || font >= static_cast<int>(t.fonts.size())) {
    return nullptr;
  }
  // The top byte is dropped, so 0xFF102030 and 0x00102030 share one picture.
  TextKey key(font, colour & 0xFFFFFFu, text);
  auto it = t.cache.find(key);
  if (it == t.cache.end()) {
    CachedText entry;
    entry.image = rasterText(*t.fonts[font].font, text, colour & 0xFFFFFFu);
    it = t.cache.emplace(std::move(key), std::move(entry)).first;
  }
  it->second.lastUsed = platformState().presentedFrames;
  // A picture without width stays cached too, so a text that gives none is not rasterised again at
  // each draw.
  return it->second.image.width > 0 ? &it->second.image : nullptr;
}

// Lines are split at line feeds and stacked by the font's line height.
template <typename DrawLine>
void forEachLine(int font, int y, const std::string& utf8, DrawLine draw) {
  TextSystem& t = textSystem();
  if (font < 0 || font >= static_cast<int>(t.fonts.size())) {
    return;
  }
  int skip = rasterLineSkip(*t.fonts[font].font);
  size_t start = 0;
  // Empty lines draw nothing but still move y down: with y 10 and a line skip of 20, "a\n\nb" puts
  // a at 10 and b at 50. The last line sets start to size + 1, which ends the loop.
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

// Looked up at each call, so a changed default size, thickness or type applies from the next text
// on, while handles given out earlier keep their font.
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

// Openings after the first return at once, which lets both openWindow and SysInit call this. If
// the rasteriser does not start, started stays false and a later call tries again.
void startFonts() {
  TextSystem& t = textSystem();
  if (t.started) {
    return;
  }
  if (!startRaster()) {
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
  // Pictures and fonts go before the rasteriser that made them is ended. Every handle given out is
  // void from here on.
  t.cache.clear();
  for (FontFace& f : t.fonts) {
    closeRasterFont(f.font);
  }
  t.fonts.clear();
  t.fontsBySetting.clear();
  t.debugFont = -1;
  endFontResolver();
  endRaster();
  t = TextSystem{};  // the default font's size, thickness and type too
}

int debugFont() {
  TextSystem& t = textSystem();
  if (t.started && t.debugFont < 0) {
    // Fixed settings keep debug text the same whatever defaults the game chooses. The font is
    // opened on first use.
    t.debugFont = openFont(defaultFontFace, 16, 6, 0);
  }
  return t.debugFont;
}

int debugLineHeight() {
  int font = debugFont();
  return font < 0 ? 16 : rasterLineSkip(*textSystem().fonts[font].font);
}

// The whole string becomes one picture; unlike GfxTextFont, this does not split it at line feeds.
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
  // Sweeps only every 60th frame, so a text can outlive its 120 frames: last used at frame 10, it
  // survives the sweep at 120 (age 110) and goes at 180 (age 170).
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
  // Output beyond 1023 bytes is cut off, which leaves room for the closing zero.
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  GfxText(x, y, buffer, colour);
}

// Nothing is opened or checked here; the value is used when the default font is next looked up,
// and endFonts sets it back to 16.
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
