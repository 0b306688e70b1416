/*
 * Walks the chunks of a PNG held in memory and returns the first thing wrong with its structure,
 * or an empty string once IEND is reached after image data. Each chunk has its name, length and
 * CRC checked before its contents are used, and the header's fields are judged as soon as IHDR is
 * met. Nothing is decompressed, so the pixel data itself is not judged. Width and height are set
 * when the header passes, even if a later chunk then fails.
 */
#include "platform/png_structure.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

std::uint32_t bigEndian(const unsigned char* b) {
  return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) |
         (std::uint32_t{b[2]} << 8) | b[3];
}

// CRC-32 of PNG (and zlib): reflected, polynomial 0xEDB88320.
std::uint32_t chunkCrc(const unsigned char* bytes, size_t size) {
  // Built once, on the first call: each entry is what eight single-bit steps make of one byte
  // value. For n = 128 seven shifts leave 1, and the eighth gives 0xEDB88320.
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) {
        c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      }
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) {
    // The low byte of the running value, mixed with the next input byte, picks the entry; the
    // other 24 bits move down.
    c = table[(c ^ bytes[i]) & 0xFF] ^ (c >> 8);
  }
  return c ^ 0xFFFFFFFFu;
}

// Compared by range so that the locale has no say, as it would with isalpha.
bool isLetter(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Colour types and the bit depths each allows.
bool validDepth(unsigned colourType, unsigned depth) {
  switch (colourType) {
    case 0:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8 ||
             depth == 16;
    case 3:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6:
      return depth == 8 || depth == 16;
    default:
      return false;
  }
}

// Reads the 13 bytes of IHDR data, so the caller checks that length first. Width and height are
// written only when every field passes.
std::string headerProblem(const unsigned char* data, int& width, int& height) {
  std::uint32_t w = bigEndian(data), h = bigEndian(data + 4);
  if (w == 0 || h == 0) {
    return "a PNG header with no pixels";
  }
  // The product is taken in 64 bits, as two 32-bit sides such as 65536 x 65536 would wrap to 0.
  // The bound on the sides also lets them fit an int below.
  if (w > maxPictureSide || h > maxPictureSide ||
      std::uint64_t{w} * h > maxPicturePixels) {
    return "larger than 4096 x 4096 pixels";
  }
  unsigned depth = data[8], colourType = data[9];
  if (!validDepth(colourType, depth)) {
    return "a PNG header with bit depth " + std::to_string(depth) +
           " and colour type " + std::to_string(colourType) +
           ", which PNG has not";
  }
  if (data[10] != 0 || data[11] != 0 || data[12] > 1) {
    return "a PNG header with an unknown compression, filter or interlace "
           "method";
  }
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return "";
}

}  // namespace

std::string pngStructureProblem(const unsigned char* bytes, size_t size,
                                int& width, int& height) {
  static const unsigned char signature[8] = {0x89, 'P',  'N',  'G',
                                             '\r', '\n', 0x1A, '\n'};
  if (size < 8 || std::memcmp(bytes, signature, 8) != 0) {
    return "not a PNG picture";
  }
  size_t offset = 8;
  int chunks = 0;
  bool imageData = false;
  while (true) {
    const std::string where = " at byte " + std::to_string(offset);
    size_t left = size - offset;
    // A chunk starts with four bytes of length and four of name; with fewer left, neither may be
    // read.
    if (left < 8) {
      return "the file ends at byte " + std::to_string(size) +
             " without its IEND chunk";
    }
    const unsigned char* chunk = bytes + offset;
    std::uint32_t length = bigEndian(chunk);
    const unsigned char* type = chunk + 4;
    if (!isLetter(type[0]) || !isLetter(type[1]) || !isLetter(type[2]) ||
        !isLetter(type[3])) {
      return "the chunk" + where + " has no name of four letters";
    }
    const std::string name(reinterpret_cast<const char*>(type), 4);
    std::string theChunk = "the " + name;
    theChunk += " chunk";
    theChunk += where;
    // The largest length PNG allows.
    if (length > 0x7FFFFFFFu) {
      return theChunk + " claims " + std::to_string(length) +
             " bytes, beyond the PNG bound of 2 GB";
    }
    // The length counts the data alone; 12 more bytes hold the length field, the name and the CRC.
    // An empty chunk thus needs 12 bytes. This must come before the CRC check, which reads to the
    // chunk's end.
    if (size_t{length} + 12 > left) {
      return theChunk + " runs past the end of the file (" +
             std::to_string(length) + " bytes and its CRC claimed, " +
             std::to_string(left - 8) + " there)";
    }
    // The CRC covers the name and the data but not the length, hence length + 4 bytes from the
    // name on; the stored value follows them.
    if (chunkCrc(type, length + 4) != bigEndian(type + 4 + length)) {
      return theChunk + " has a bad CRC";
    }
    const bool isHeader = name == "IHDR";
    if (chunks == 0 && !isHeader) {
      return "the first chunk is " + name + ", not IHDR";
    }
    if (chunks > 0 && isHeader) {
      return "a second IHDR chunk" + where;
    }
    if (isHeader) {
      if (length != 13) {
        return "the IHDR chunk has " + std::to_string(length) +
               " bytes, not 13";
      }
      std::string problem = headerProblem(type + 4, width, height);
      if (!problem.empty()) {
        return problem;
      }
    }
    // The walk ends here, so bytes after IEND are not looked at.
    if (name == "IEND") {
      return imageData ? ""
                       : "no image data (IDAT) before the IEND chunk" + where;
    }
    if (name == "IDAT") {
      // IDAT chunks are not counted, since a large picture may be split into many. IHDR is, so
      // chunks is 0 only before the first chunk has passed.
      imageData = true;
    } else if (++chunks > maxPictureChunks) {
      return "more than " + std::to_string(maxPictureChunks) +
             " chunks besides its image data";
    }
    // Moves at least 12 bytes and, by the check above, never past size, so the loop ends and size
    // - offset cannot wrap.
    offset += size_t{length} + 12;
  }
}
