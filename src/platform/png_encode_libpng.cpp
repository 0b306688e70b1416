// The bytes of a PNG file made by libpng: opaque pixels as eight-bit RGBA
// with libpng's default compression and filters, the form the committed
// screenshots are in, so that a new picture of the same frame is the same
// file byte for byte.
#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <vector>

#include "platform/png_encode.h"

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t size) {
  auto* bytes = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
  bytes->insert(bytes->end(), data, data + size);
}

void flushNothing(png_structp) {}

[[noreturn]] void stop(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}

void ignore(png_structp, png_const_charp) {}

// What a write holds, at an address of its own: what is changed in it
// between setjmp and a longjmp keeps its value.
struct PngWrite {
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::vector<png_byte> row;
  ~PngWrite() { png_destroy_write_struct(&png, &info); }
};

void fillRow(const std::uint32_t* pixels, std::vector<png_byte>& row) {
  for (size_t x = 0; x < row.size() / 4; ++x) {
    row[x * 4] = static_cast<png_byte>(pixels[x] >> 16);
    row[x * 4 + 1] = static_cast<png_byte>(pixels[x] >> 8);
    row[x * 4 + 2] = static_cast<png_byte>(pixels[x]);
    row[x * 4 + 3] = 0xff;
  }
}

}  // namespace

bool encodePng(const std::uint32_t* pixels, int width, int height,
               std::vector<unsigned char>& bytes) {
  PngWrite write;
  write.png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, stop, ignore);
  if (write.png == nullptr) {
    return false;
  }
  write.info = png_create_info_struct(write.png);
  if (write.info == nullptr) {
    return false;
  }
  write.row.resize(static_cast<size_t>(width) * 4);
  // Nothing with a destructor is made between here and the writes below.
  if (setjmp(png_jmpbuf(write.png)) != 0) {
    bytes.clear();
    return false;
  }
  png_set_write_fn(write.png, &bytes, appendBytes, flushNothing);
  png_set_IHDR(write.png, write.info, static_cast<png_uint_32>(width),
               static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(write.png, write.info);
  for (int y = 0; y < height; ++y) {
    fillRow(pixels + static_cast<size_t>(y) * width, write.row);
    png_write_row(write.png, write.row.data());
  }
  png_write_end(write.png, write.info);
  return true;
}
