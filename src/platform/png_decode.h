// PNG bytes decoded by libpng into the renderer's pixels, on a path that
// cannot run on: its reader stops at the end of the bytes (the library
// reader it replaced read on without a word, which kept libpng in a loop
// of warnings over stale bytes), the size the header claims is bounded
// before anything is allocated, and libpng's messages come back as the
// reason instead of lines of their own.
#pragma once

#include <string>
#include <vector>

#include "platform/image_store.h"

// Why the bytes are no picture here, in a few words; empty when they
// decoded into out (0xAARRGGBB, palette, grey and 16-bit samples expanded
// or cut to eight bits, a transparent colour given alpha 0).
std::string decodePng(const std::vector<unsigned char>& bytes, Image& out);
