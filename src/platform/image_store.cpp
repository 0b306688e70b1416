#include "platform/image_store.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <tuple>

#include "platform/platform.h"
#include "platform/platform_state.h"
#include "platform/png_decode.h"
#include "platform/whole_file.h"

namespace {

std::vector<Image>& images() {
  static std::vector<Image> store;
  return store;
}

// Handle -> picture. A file loaded again gets handles of its own (the game
// tells its loads apart by handle) that share the picture of its first load.
std::vector<int>& handles() {
  static std::vector<int> table;
  return table;
}

int shareImage(int handle) {
  handles().push_back(handles()[handle]);
  return static_cast<int>(handles().size()) - 1;
}

// A picture file as it is now: the same path may name another file later
// (a test's scratch folder), and a file may be rewritten.
struct FileIdentity {
  dev_t device;
  ino_t inode;
  off_t size;
  long long modifiedNs;
  bool operator<(const FileIdentity& o) const {
    return std::tie(device, inode, size, modifiedNs) <
           std::tie(o.device, o.inode, o.size, o.modifiedNs);
  }
};

bool identify(const std::string& path, FileIdentity& id) {
  struct stat s {};
  if (stat(FileNativePath(path).c_str(), &s) != 0) {
    return false;
  }
  id = {s.st_dev, s.st_ino, s.st_size,
        s.st_mtim.tv_sec * 1000000000LL + s.st_mtim.tv_nsec};
  return true;
}

// Pictures never change once stored, so a file loaded again (the title's
// two Death backdrops, the cannon's sheet in every run) is decoded once per
// process.
struct LoadedFiles {
  std::map<FileIdentity, int> pictures;
  std::map<std::tuple<FileIdentity, int, int, int, int, int>, std::vector<int>>
      strips;
};

LoadedFiles& loadedFiles() {
  static LoadedFiles files;
  return files;
}

// Start-up reads a PNG file but decodes it only when it is first drawn:
// the first frame needs a few of the pictures loaded before it, and
// decoding all of them took a third of the start-up. How to make a picture
// not decoded yet: from the bytes of its file, or as the inverse of another
// picture.
struct Recipe {
  std::string path;
  std::vector<unsigned char> bytes;
  int invertedFrom = -1;  // a picture index
};

std::map<int, Recipe>& recipes() {
  static std::map<int, Recipe> pending;
  return pending;
}

std::uint32_t bigEndian(const unsigned char* b) {
  return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) |
         (std::uint32_t{b[2]} << 8) | b[3];
}

// Pictures are PNG alone, and no bigger than this: a format-guessing loader
// tried every format it knew on a damaged file (and one of them never came
// back), and libpng's time and memory grow with the size its header claims.
constexpr std::uint32_t maxPicturePixels = 4096u * 4096u;

// Why a file's header keeps it from being a picture here; nullptr when it
// is a PNG within the bound, with its size in width and height.
const char* pngHeaderProblem(const std::vector<unsigned char>& file, int& width,
                             int& height) {
  static const unsigned char signature[12] = {0x89, 'P',  'N', 'G', '\r', '\n',
                                              0x1A, '\n', 0,   0,   0,    13};
  const unsigned char* header = file.data();
  if (file.size() < 24 || std::memcmp(header, signature, 12) != 0 ||
      std::memcmp(header + 12, "IHDR", 4) != 0) {
    return "not a PNG picture";
  }
  std::uint32_t w = bigEndian(header + 16), h = bigEndian(header + 20);
  if (w == 0 || h == 0) {
    return "a PNG header with no pixels";
  }
  if (w > 16384 || h > 16384 || w * h > maxPicturePixels) {
    return "larger than 4096 x 4096 pixels";
  }
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return nullptr;
}

bool readPngSize(const std::vector<unsigned char>& file, int& width,
                 int& height) {
  return pngHeaderProblem(file, width, height) == nullptr;
}

void invertColours(Image& image) {
  for (std::uint32_t& p : image.pixels) {
    p = (p & 0xFF000000u) | (~p & 0x00FFFFFFu);
  }
}

bool decodeBytes(const std::vector<unsigned char>& bytes, Image& out) {
  return decodePng(bytes, out).empty();
}

void decodePending(int index) {
  Image& image = images()[index];
  auto recipe = recipes().find(index);
  image.pending = false;
  if (recipe == recipes().end()) {
    return;
  }
  Recipe r = std::move(recipe->second);
  recipes().erase(recipe);
  Image decoded;
  if (r.invertedFrom >= 0) {
    if (images()[r.invertedFrom].pending) {
      decodePending(r.invertedFrom);
    }
    decoded.width = images()[r.invertedFrom].width;
    decoded.height = images()[r.invertedFrom].height;
    decoded.pixels = images()[r.invertedFrom].pixels;
    invertColours(decoded);
  } else if (!decodeBytes(r.bytes, decoded) || decoded.width != image.width ||
             decoded.height != image.height) {
    // A broken file draws nothing, as a picture that failed to load.
    std::fprintf(stderr, "%s: not a picture\n", FileNativePath(r.path).c_str());
    decoded = Image();
  }
  image.width = decoded.width;
  image.height = decoded.height;
  image.pixels = std::move(decoded.pixels);
}

int addPending(int width, int height, Recipe recipe) {
  Image image;
  image.width = width;
  image.height = height;
  image.pending = true;
  int handle = addImage(std::move(image));
  recipes()[handles()[handle]] = std::move(recipe);
  return handle;
}

}  // namespace

const Image* findImage(int image) {
  if (image < 0 || image >= static_cast<int>(handles().size())) {
    return nullptr;
  }
  int index = handles()[image];
  if (images()[index].pending) {
    decodePending(index);
  }
  return &images()[index];
}

int addImage(Image image) {
  images().push_back(std::move(image));
  handles().push_back(static_cast<int>(images().size()) - 1);
  return static_cast<int>(handles().size()) - 1;
}

bool loadImageFile(const std::string& path, Image& out) {
  std::vector<unsigned char> bytes;
  if (!readWholeFile(path, bytes)) {
    return false;
  }
  int width = 0, height = 0;
  if (!readPngSize(bytes, width, height) || !decodeBytes(bytes, out) ||
      out.width != width || out.height != height) {
    std::fprintf(stderr, "%s: not a picture\n", FileNativePath(path).c_str());
    out = Image();
    return false;
  }
  return true;
}

std::string GfxFileProblem(const std::string& path) {
  std::vector<unsigned char> bytes;
  std::string refusal;
  if (!readWholeFile(path, bytes, &refusal)) {
    return refusal.empty() ? "cannot open file" : refusal;
  }
  int width = 0, height = 0;
  if (const char* problem = pngHeaderProblem(bytes, width, height)) {
    return problem;
  }
  Image decoded;
  if (!decodeBytes(bytes, decoded) || decoded.width != width ||
      decoded.height != height) {
    return "a broken PNG that cannot be decoded";
  }
  return "";
}

int GfxLoadImage(const std::string& path) {
  if (pumpWhileLoading()) {
    return -1;
  }
  FileIdentity id{};
  bool known = identify(path, id);
  if (known) {
    auto found = loadedFiles().pictures.find(id);
    if (found != loadedFiles().pictures.end()) {
      return shareImage(found->second);
    }
  }
  int width = 0, height = 0;
  std::vector<unsigned char> bytes;
  if (!known || !readWholeFile(path, bytes)) {
    return -1;
  }
  if (!readPngSize(bytes, width, height)) {
    std::fprintf(stderr, "%s: not a picture\n", FileNativePath(path).c_str());
    return -1;
  }
  int handle = addPending(width, height, Recipe{path, std::move(bytes), -1});
  loadedFiles().pictures[id] = handle;
  return handle;
}

namespace {

void cutStrip(const Image& sheet, int count, int columns, int cellW, int cellH,
              int* handles) {
  for (int i = 0; i < count; ++i) {
    int left = (i % columns) * cellW;
    int top = (i / columns) * cellH;
    Image cell;
    cell.width = cellW;
    cell.height = cellH;
    // Parts of a cell beyond the sheet stay transparent.
    cell.pixels.assign(static_cast<size_t>(cellW) * cellH, 0);
    for (int y = 0; y < cellH; ++y) {
      int sy = top + y;
      if (sy >= sheet.height) {
        break;
      }
      for (int x = 0; x < cellW && left + x < sheet.width; ++x) {
        cell.pixels[static_cast<size_t>(y) * cellW + x] =
            sheet.pixels[static_cast<size_t>(sy) * sheet.width + left + x];
      }
    }
    handles[i] = addImage(std::move(cell));
  }
}

}  // namespace

int GfxLoadStrip(const std::string& path, int count, int columns, int rows,
                 int cellW, int cellH, int* handles) {
  for (int i = 0; i < count; ++i) {
    handles[i] = -1;
  }
  if (count <= 0 || columns <= 0 || rows <= 0 || cellW <= 0 || cellH <= 0 ||
      pumpWhileLoading()) {
    return -1;
  }
  FileIdentity id{};
  bool known = identify(path, id);
  auto key = std::make_tuple(id, count, columns, rows, cellW, cellH);
  if (known) {
    auto found = loadedFiles().strips.find(key);
    if (found != loadedFiles().strips.end()) {
      for (int i = 0; i < count; ++i) {
        handles[i] = shareImage(found->second[i]);
      }
      return 0;
    }
  }
  Image sheet;
  if (!loadImageFile(path, sheet)) {
    return -1;
  }
  cutStrip(sheet, count, columns, cellW, cellH, handles);
  if (known) {
    loadedFiles().strips[key] = std::vector<int>(handles, handles + count);
  }
  return 0;
}

int GfxImageWidth(int image) {
  const Image* found = findImage(image);
  return found == nullptr ? 0 : found->width;
}

int GfxImageHeight(int image) {
  const Image* found = findImage(image);
  return found == nullptr ? 0 : found->height;
}

int GfxInvert(int image) {
  if (image < 0 || image >= static_cast<int>(handles().size())) {
    return -1;
  }
  int index = handles()[image];
  const Image& source = images()[index];
  if (source.pending) {
    return addPending(source.width, source.height, Recipe{"", {}, index});
  }
  Image inverted;
  inverted.width = source.width;
  inverted.height = source.height;
  inverted.pixels = source.pixels;
  invertColours(inverted);
  return addImage(std::move(inverted));
}

void dropImages() {
  images().clear();
  handles().clear();
  loadedFiles() = LoadedFiles();
  recipes().clear();
}
