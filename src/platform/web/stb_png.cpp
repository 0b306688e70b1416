// PNG pictures in the page: decoded by stb_image, made by stb_image_write.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_image_write.h>

#include <cstdint>
#include <vector>

#include "platform/image_store.h"
#include "platform/platform.h"
#include "platform/png_decode.h"
#include "platform/png_encode.h"

// Converts between PNG bytes in memory and 32-bit pixels with alpha in the top byte. Decoding asks
// stb_image for four channels whatever the picture holds, repacks them, and leaves out untouched
// when it fails, returning the reason as text. Encoding goes the other way but drops the alpha, so
// a picture written and read back comes out opaque.
std::string decodePng(const std::vector<unsigned char>& bytes, Image& out) {
  int width = 0, height = 0, channels = 0;
  unsigned char* rgba =
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()),
                            &width, &height, &channels, 4);
  if (rgba == nullptr || width <= 0 || height <= 0) {
    stbi_image_free(rgba);
    return "a PNG that cannot be decoded";
  }
  out.width = width;
  out.height = height;
  out.pixels.resize(static_cast<size_t>(width) * height);
  for (size_t i = 0; i < out.pixels.size(); ++i) {
    const unsigned char* p = rgba + i * 4;
    // The bytes come as R, G, B, A: 10 20 30 FF in hex becomes 0xFF102030.
    out.pixels[i] = (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[0]} << 16) |
                    (std::uint32_t{p[1]} << 8) | p[2];
  }
  stbi_image_free(rgba);
  return "";
}

namespace {

// The writer's callback: context is the vector encodePng was given. It appends, so output in
// several pieces joins up and bytes already there stay in front.
void appendBytes(void* context, void* data, int size) {
  auto* bytes = static_cast<std::vector<unsigned char>*>(context);
  const auto* from = static_cast<const unsigned char*>(data);
  bytes->insert(bytes->end(), from, from + size);
}

}  // namespace

bool encodePng(const std::uint32_t* pixels, int width, int height,
               std::vector<unsigned char>& bytes) {
  // Three bytes a pixel with no padding between rows, matching the stride of width * 3 passed
  // below.
  std::vector<unsigned char> rgb(static_cast<size_t>(width) * height * 3);
  for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) {
    std::uint32_t p = pixels[i];
    rgb[i * 3] = static_cast<unsigned char>(p >> 16);
    rgb[i * 3 + 1] = static_cast<unsigned char>(p >> 8);
    rgb[i * 3 + 2] = static_cast<unsigned char>(p);
  }
  return stbi_write_png_to_func(appendBytes, &bytes, width, height, 3,
                                rgb.data(), width * 3) != 0;
}
