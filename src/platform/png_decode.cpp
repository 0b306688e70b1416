#include "platform/png_decode.h"

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstring>

#include "platform/png_structure.h"

namespace {

struct Reading {
  const std::vector<unsigned char>* bytes = nullptr;
  size_t position = 0;
  std::string error;
};

// Asked for more than there is, the decode ends: nothing is made up.
void readBytes(png_structp png, png_bytep out, png_size_t wanted) {
  auto* r = static_cast<Reading*>(png_get_io_ptr(png));
  if (wanted > r->bytes->size() - r->position) {
    png_error(png, "the file ends inside a chunk");
  }
  std::memcpy(out, r->bytes->data() + r->position, wanted);
  r->position += wanted;
}

[[noreturn]] void stop(png_structp png, png_const_charp message) {
  auto* r = static_cast<Reading*>(png_get_error_ptr(png));
  r->error = message;
  png_longjmp(png, 1);
}

// A damaged ancillary chunk is left out, as libpng does; the picture is
// still drawn, so its warning is no line of its own.
void ignore(png_structp, png_const_charp) {}

// What a decode holds, at an address of its own: what is changed in it
// between setjmp and a longjmp keeps its value.
struct PngRead {
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::vector<png_bytep> rows;
  ~PngRead() { png_destroy_read_struct(&png, &info, nullptr); }
};

// libpng's bounds, within those of a picture here: a text or profile chunk
// inflates to no more than this, and the chunks it keeps are few.
constexpr png_alloc_size_t maxChunkBytes = 8u << 20;

}  // namespace

std::string decodePng(const std::vector<unsigned char>& bytes, Image& out) {
  Reading reading;
  reading.bytes = &bytes;
  PngRead read;
  read.png =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, &reading, stop, ignore);
  if (read.png == nullptr) {
    return "a PNG that cannot be decoded (no memory)";
  }
  read.info = png_create_info_struct(read.png);
  if (read.info == nullptr) {
    return "a PNG that cannot be decoded (no memory)";
  }
  // Nothing with a destructor is made between here and the reads below.
  if (setjmp(png_jmpbuf(read.png)) != 0) {
    out = Image();
    return "a PNG that cannot be decoded (" + reading.error + ")";
  }
  png_set_read_fn(read.png, &reading, readBytes);
  png_set_user_limits(read.png, maxPictureSide, maxPictureSide);
  png_set_chunk_malloc_max(read.png, maxChunkBytes);
  png_set_chunk_cache_max(read.png, maxPictureChunks);
  png_read_info(read.png, read.info);
  const png_uint_32 width = png_get_image_width(read.png, read.info);
  const png_uint_32 height = png_get_image_height(read.png, read.info);
  if (std::uint64_t{width} * height > maxPicturePixels) {
    return "larger than 4096 x 4096 pixels";
  }
  // Eight-bit RGBA whatever the file holds.
  png_set_expand(read.png);
  png_set_strip_16(read.png);
  png_set_gray_to_rgb(read.png);
  png_set_filler(read.png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(read.png);
  png_read_update_info(read.png, read.info);
  if (png_get_rowbytes(read.png, read.info) != size_t{width} * 4) {
    return "a PNG that cannot be decoded (an unknown pixel layout)";
  }
  out.width = static_cast<int>(width);
  out.height = static_cast<int>(height);
  out.pixels.assign(size_t{width} * height, 0);
  read.rows.resize(height);
  for (png_uint_32 y = 0; y < height; ++y) {
    read.rows[y] = reinterpret_cast<png_bytep>(&out.pixels[size_t{y} * width]);
  }
  png_read_image(read.png, read.rows.data());
  png_read_end(read.png, nullptr);
  for (std::uint32_t& p : out.pixels) {
    const auto* rgba = reinterpret_cast<const unsigned char*>(&p);
    p = (std::uint32_t{rgba[3]} << 24) | (std::uint32_t{rgba[0]} << 16) |
        (std::uint32_t{rgba[1]} << 8) | rgba[2];
  }
  return "";
}
