// Pictures made into the bytes of a PNG file: libpng on the desktop,
// stb_image_write in the page.
#pragma once

#include <cstdint>
#include <vector>

// 0xRRGGBB pixels, row by row, as the bytes of an opaque PNG.
bool encodePng(const std::uint32_t* pixels, int width, int height,
               std::vector<unsigned char>& bytes);
