// PNG bytes decoded into the renderer's pixels: SDL_image on the desktop,
// stb_image in the page.
#pragma once

#include <string>
#include <vector>

#include "platform/image_store.h"

// Why the bytes are no picture here, in a few words; empty when they
// decoded into out (0xAARRGGBB).
std::string decodePng(const std::vector<unsigned char>& bytes, Image& out);
