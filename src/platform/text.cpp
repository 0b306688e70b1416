// to be replaced by the real font code
#include <cstdarg>
#include <cstdio>

#include "platform/text_fonts.h"

void startFonts() {}
void endFonts() {}
void drawUnmodifiedText(int, int, const std::string&, Colour) {}
int debugLineHeight() { return 16; }
void ageTextCache() {}
int GfxCreateFont(const std::string&, int, int, int) { return -1; }
void GfxTextFont(int, int, const std::string&, Colour, int) {}
void GfxText(int, int, const std::string&, Colour) {}
void GfxTextFormat(int, int, Colour, const char*, ...) {}
namespace {
int defaultSize = 16;
}
void GfxSetFontSize(int size) { defaultSize = size; }
void GfxSetFontThickness(int) {}
void GfxSetFontType(int) {}
int GfxFontSize() { return defaultSize; }
