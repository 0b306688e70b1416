// The page's two font files, packed with its data: the Mincho face for the
// faces of that name, the Gothic face for every other.
#include <string>

#include "platform/font_resolver.h"

const char defaultFontFace[] = "IPAGothic";

namespace {

const char gothicFile[] = "/fonts/ipag.ttf";
const char minchoFile[] = "/fonts/ipam.ttf";

}  // namespace

void startFontResolver() {}

void endFontResolver() {}

void finishFontResolver() {}

std::string resolveFontFile(const std::string& face) {
  bool mincho = face.find("明朝") != std::string::npos ||
                face.find("Mincho") != std::string::npos;
  return mincho ? minchoFile : gothicFile;
}
