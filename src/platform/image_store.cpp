#include "platform/image_store.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <thread>
#include <tuple>

#include "platform/platform.h"
#include "platform/platform_state.h"
#include "platform/png_decode.h"
#include "platform/png_structure.h"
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
  bool compact;  // the form it is held in
  bool operator<(const FileIdentity& o) const {
    return std::tie(device, inode, size, modifiedNs, compact) <
           std::tie(o.device, o.inode, o.size, o.modifiedNs, o.compact);
  }
};

bool& compactPictures() {
  static bool on = true;
  return on;
}

// Pictures stored before the first frame was shown, held plain until the
// first load after it: the first frame waits for no compaction.
std::vector<int>& waitingToCompact() {
  static std::vector<int> waiting;
  return waiting;
}

// Stores the picture in the form asked; its handle.
int addLoaded(Image image) {
  bool compact = compactPictures() && !isCompact(image);
  if (compact && SysPresentedFrames() > 0) {
    compactPicture(image);
    compact = false;
  }
  int handle = addImage(std::move(image));
  if (compact) {
    waitingToCompact().push_back(handles()[handle]);
  }
  return handle;
}

bool identify(const std::string& path, FileIdentity& id) {
  struct stat s {};
  if (stat(FileNativePath(path).c_str(), &s) != 0) {
    return false;
  }
  id = {s.st_dev, s.st_ino, s.st_size,
        s.st_mtim.tv_sec * 1000000000LL + s.st_mtim.tv_nsec, compactPictures()};
  return true;
}

// Pictures never change once stored, so a file loaded again (the title's
// two Death backdrops, the cannon's sheet in every run) is decoded once per
// process. A file that is no picture is told once as well: start-up loads
// every picture ahead, and its line must not come again at the picture's own
// load, nor at each run's.
struct LoadedFiles {
  std::map<FileIdentity, int> pictures;
  std::map<std::tuple<FileIdentity, int, int, int, int, int>, std::vector<int>>
      strips;
  std::set<FileIdentity> refused;
};

LoadedFiles& loadedFiles() {
  static LoadedFiles files;
  return files;
}

bool refusedBefore(bool known, const FileIdentity& id) {
  return known && loadedFiles().refused.count(id) != 0;
}

// Loads the picture unless it was refused before; a refusal is remembered.
bool loadOnce(const std::string& path, bool known, const FileIdentity& id,
              Image& out) {
  if (refusedBefore(known, id)) {
    return false;
  }
  if (loadImageFile(path, out)) {
    return true;
  }
  if (known) {
    loadedFiles().refused.insert(id);
  }
  return false;
}

void invertColours(std::vector<std::uint32_t>& pixels) {
  for (std::uint32_t& p : pixels) {
    p = (p & 0xFF000000u) | (~p & 0x00FFFFFFu);
  }
}

// Why the bytes of a file are no picture here; empty when they decoded
// into out. Every chunk is checked before the decoder is given them.
std::string decodeProblem(const std::vector<unsigned char>& bytes, Image& out) {
  int width = 0, height = 0;
  std::string problem =
      pngStructureProblem(bytes.data(), bytes.size(), width, height);
  if (!problem.empty()) {
    return problem;
  }
  problem = decodePng(bytes, out);
  if (problem.empty() && (out.width != width || out.height != height)) {
    problem = "a PNG that cannot be decoded";
  }
  if (!problem.empty()) {
    out = Image();
  }
  return problem;
}

// A picture asked for in a window before its first frame was shown: its
// chunks are checked at once, and it is decoded on a thread of its own
// while the loading text is drawn and shown (the two pictures of that
// frame took 6 ms of the wait for it). The first use of the store after
// the frame, or any look at the picture, waits for the decode; a picture
// that does not decode is missing from then on, with its one line.
struct DecodeAhead {
  int index = -1;  // into images()
  int handle = -1;
  std::string native;
  FileIdentity id{};
  int width = 0, height = 0;  // as the header says
  std::vector<unsigned char> bytes;
  Image decoded;
  std::string problem;
  std::thread thread;
  DecodeAhead() = default;
  DecodeAhead(const DecodeAhead&) = delete;
  DecodeAhead& operator=(const DecodeAhead&) = delete;
  ~DecodeAhead() {
    if (thread.joinable()) {
      thread.join();
    }
  }
};

std::vector<std::unique_ptr<DecodeAhead>>& decodesAhead() {
  static std::vector<std::unique_ptr<DecodeAhead>> decodes;
  return decodes;
}

void decodeAhead(DecodeAhead* d) {
  d->problem = decodePng(d->bytes, d->decoded);
  if (d->problem.empty() &&
      (d->decoded.width != d->width || d->decoded.height != d->height)) {
    d->problem = "a PNG that cannot be decoded";
  }
}

void finishDecodesAhead() {
  // Taken first: a handle looked at below must not wait for itself.
  std::vector<std::unique_ptr<DecodeAhead>> decodes;
  decodes.swap(decodesAhead());
  for (std::unique_ptr<DecodeAhead>& d : decodes) {
    d->thread.join();
    if (!d->problem.empty()) {
      std::fprintf(stderr, "%s: not a picture: %s\n", d->native.c_str(),
                   d->problem.c_str());
      images()[d->index] = Image();
      handles()[d->handle] = -1;
      loadedFiles().pictures.erase(d->id);
      loadedFiles().refused.insert(d->id);
      continue;
    }
    images()[d->index] = std::move(d->decoded);
    if (compactPictures()) {
      waitingToCompact().push_back(d->index);
    }
  }
}

bool decodesAheadNow() {
  return platformState().window != nullptr && SysPresentedFrames() == 0;
}

// The handle of the picture being decoded ahead; -1 when it is no picture.
int loadAhead(const std::string& path, const FileIdentity& id) {
  auto d = std::make_unique<DecodeAhead>();
  d->native = FileNativePath(path);
  d->id = id;
  if (!readWholeFile(path, d->bytes)) {
    loadedFiles().refused.insert(id);
    return -1;
  }
  std::string problem = pngStructureProblem(d->bytes.data(), d->bytes.size(),
                                            d->width, d->height);
  if (!problem.empty()) {
    std::fprintf(stderr, "%s: not a picture: %s\n", d->native.c_str(),
                 problem.c_str());
    loadedFiles().refused.insert(id);
    return -1;
  }
  Image placeholder;
  placeholder.width = d->width;
  placeholder.height = d->height;
  d->handle = addImage(std::move(placeholder));
  d->index = handles()[d->handle];
  d->thread = std::thread(decodeAhead, d.get());
  decodesAhead().push_back(std::move(d));
  return decodesAhead().back()->handle;
}

}  // namespace

void forEachImage(void (*visit)(const Image&)) {
  for (const Image& image : images()) {
    visit(image);
  }
}

const Image* findImage(int image) {
  if (!decodesAhead().empty()) {
    finishDecodesAhead();
  }
  if (image < 0 || image >= static_cast<int>(handles().size()) ||
      handles()[image] < 0) {
    return nullptr;
  }
  return &images()[handles()[image]];
}

void compactWaitingPictures() {
  if (SysPresentedFrames() == 0) {
    return;
  }
  finishDecodesAhead();
  for (int index : waitingToCompact()) {
    compactPicture(images()[index]);
  }
  waitingToCompact().clear();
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
  std::string problem = decodeProblem(bytes, out);
  if (!problem.empty()) {
    std::fprintf(stderr, "%s: not a picture: %s\n",
                 FileNativePath(path).c_str(), problem.c_str());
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
  Image decoded;
  return decodeProblem(bytes, decoded);
}

int GfxLoadImage(const std::string& path) {
  compactWaitingPictures();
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
  if (known && decodesAheadNow() && !refusedBefore(known, id)) {
    int handle = loadAhead(path, id);
    if (handle >= 0) {
      loadedFiles().pictures[id] = handle;
    }
    return handle;
  }
  Image image;
  if (!known || !loadOnce(path, known, id, image)) {
    return -1;
  }
  int handle = addLoaded(std::move(image));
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
    handles[i] = addLoaded(std::move(cell));
  }
}

}  // namespace

int GfxLoadStrip(const std::string& path, int count, int columns, int rows,
                 int cellW, int cellH, int* handles) {
  compactWaitingPictures();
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
  if (!loadOnce(path, known, id, sheet)) {
    return -1;
  }
  cutStrip(sheet, count, columns, cellW, cellH, handles);
  if (known) {
    loadedFiles().strips[key] = std::vector<int>(handles, handles + count);
  }
  return 0;
}

void GfxUseCompactPictures(bool on) { compactPictures() = on; }

int GfxAddPicture(int width, int height,
                  const std::vector<std::uint32_t>& pixels) {
  if (width <= 0 || height <= 0 ||
      pixels.size() != static_cast<size_t>(width) * height) {
    return -1;
  }
  Image image;
  image.width = width;
  image.height = height;
  image.pixels = pixels;
  return addLoaded(std::move(image));
}

long GfxPictureBytes(int image) {
  const Image* found = findImage(image);
  if (found == nullptr) {
    return 0;
  }
  if (!isCompact(*found)) {
    return static_cast<long>(found->pixels.size() * 4);
  }
  const PictureIndices& in = *found->compact.indices;
  return static_cast<long>(found->compact.palette.size() * 4 +
                           in.narrow.size() + in.wide.size() * 2 +
                           in.runs.size() + in.rowRuns.size() * 4);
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
  if (findImage(image) == nullptr) {
    return -1;
  }
  const Image& source = images()[handles()[image]];
  Image inverted;
  inverted.width = source.width;
  inverted.height = source.height;
  // A compact picture inverted is its palette inverted: the indices are
  // shared.
  if (isCompact(source)) {
    inverted.compact = source.compact;
    invertColours(inverted.compact.palette);
  } else {
    inverted.pixels = source.pixels;
    invertColours(inverted.pixels);
  }
  const bool waiting =
      std::find(waitingToCompact().begin(), waitingToCompact().end(),
                handles()[image]) != waitingToCompact().end();
  int handle = addImage(std::move(inverted));
  if (waiting) {
    waitingToCompact().push_back(handles()[handle]);
  }
  return handle;
}

void dropImages() {
  finishDecodesAhead();
  images().clear();
  handles().clear();
  loadedFiles() = LoadedFiles();
  waitingToCompact().clear();
  compactPictures() = true;
}
