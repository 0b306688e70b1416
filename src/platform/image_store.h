// Pictures in the renderer's own pixel format (0xAARRGGBB, not
// premultiplied), converted once at load. Handles index the store.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/prepared_picture.h"

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // never changed once stored
  mutable PreparedPictures prepared;
};

// The picture of a handle; nullptr for -1.
const Image* findImage(int image);
int addImage(Image image);
// Loads a PNG file of at most 4096 x 4096 pixels, decoded whole now (a
// picture that cannot be drawn is known before the first frame, and no
// frame waits for a decode); false on failure, with one line on stderr
// naming a file that is there but is no such picture, and why.
bool loadImageFile(const std::string& path, Image& out);
