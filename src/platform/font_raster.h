// Draws a line of text of one font into a picture: SDL_ttf on the desktop,
// stb_truetype in the page. The picture holds the glyphs in the colour, with
// their coverage as alpha; an edged font lays them over a black stroke one
// pixel wide, so its picture is two pixels wider and higher.
#pragma once

#include <string>

#include "platform/image_store.h"
#include "platform/platform.h"

struct RasterFont;

bool startRaster();
void endRaster();
// nullptr, with a line on stderr, when the file cannot be read as a font.
RasterFont* openRasterFont(const std::string& file, int size, bool bold,
                           bool edged);
void closeRasterFont(RasterFont* font);
// How far the lines of a text lie apart.
int rasterLineSkip(const RasterFont& font);
// An empty picture when nothing can be drawn.
Image rasterText(const RasterFont& font, const std::string& utf8,
                 Colour colour);
