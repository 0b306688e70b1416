// The chunks of a PNG file walked and checked before any decoder sees it.
// The decoder's reader cannot tell it where the bytes end: asked past the
// end, it goes on with stale bytes as if they were more chunks, and libpng
// takes a damaged ancillary chunk for a warning and reads on, so a chunk
// that runs past the end once held the game in a loop of warnings, and a
// length read from stale bytes asked for 2 GB. A file that passes has every
// chunk whole within its bytes with a true CRC, from IHDR to IEND, so the
// decoder never reads past its end.
#pragma once

#include <cstddef>
#include <string>

// Pictures are no bigger than this (a long strip may be narrow): libpng's
// time and memory grow with the size the header claims.
constexpr unsigned long long maxPicturePixels = 4096ull * 4096ull;
constexpr unsigned maxPictureSide = 16384;
// A picture has a few chunks besides its image data; thousands would only
// make the decoder write a warning for each.
constexpr int maxPictureChunks = 1000;

// Why the bytes are no PNG to decode here, naming the chunk and its byte
// offset; empty when they may be decoded, with the size from IHDR.
std::string pngStructureProblem(const unsigned char* bytes, size_t size,
                                int& width, int& height);
