// Data files are small: each is read whole at open and served byte by byte,
// keeping the line and column of the last byte for error messages.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/platform_state.h"
#include "platform/whole_file.h"

namespace {

struct OpenFile {
  std::string path;
  std::vector<unsigned char> bytes;
  size_t next = 0;
  int line = 1;
  int column = 0;
  bool lastWasLineFeed = false;
  bool endCounted = false;
};

// Emptied by closeAllFiles at SysEnd.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
std::map<int, OpenFile> openFiles;
int nextHandle = 1;
// Why a file that is there was not taken, for the fatal error that follows.
std::map<std::string, std::string> refusedFiles;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

OpenFile* findFile(int file) {
  auto it = openFiles.find(file);
  return it == openFiles.end() ? nullptr : &it->second;
}

// A line feed belongs to the line it ends, so the line count moves on with
// the byte after it.
void advancePosition(OpenFile& f, bool isLineFeed) {
  if (f.lastWasLineFeed) {
    ++f.line;
    f.column = 1;
  } else {
    ++f.column;
  }
  f.lastWasLineFeed = isLineFeed;
}

bool atLineEnd(const OpenFile& f) {
  size_t left = f.bytes.size() - f.next;
  return (left >= 1 && f.bytes[f.next] == '\n') ||
         (left >= 2 && f.bytes[f.next] == '\r' && f.bytes[f.next + 1] == '\n');
}

}  // namespace

std::string FileNativePath(const std::string& path) {
  std::string native = path;
  for (char& c : native) {
    if (c == '\\') {
      c = '/';
    }
  }
  return native;
}

int FileOpen(const std::string& path) {
  std::string native = FileNativePath(path);
  OpenFile f;
  f.path = native;
  std::string why;
  if (!readBoundedFile(native, fileDataLimit, f.bytes, why)) {
    if (!why.empty()) {
      refusedFiles[native] = why;
    }
    return 0;
  }
  int handle = nextHandle++;
  openFiles.emplace(handle, std::move(f));
  return handle;
}

int FileGetc(int file) {
  OpenFile* f = findFile(file);
  if (f == nullptr) {
    return 255;
  }
  if (f->next >= f->bytes.size()) {
    // The end stands one place after the last byte.
    if (!f->endCounted) {
      f->endCounted = true;
      advancePosition(*f, false);
    }
    return 255;
  }
  unsigned char byte = f->bytes[f->next++];
  advancePosition(*f, byte == '\n');
  return byte;
}

int FileGets(char* buffer, int size, int file) {
  OpenFile* f = findFile(file);
  if (f == nullptr || size <= 0) {
    return -1;
  }
  if (f->next >= f->bytes.size()) {
    buffer[0] = '\0';
    return -1;
  }
  int length = 0;
  bool ended = false;
  while (f->next < f->bytes.size() && length < size - 1) {
    int byte = FileGetc(file);
    if (byte == '\n') {
      ended = true;
      break;
    }
    buffer[length++] = static_cast<char>(byte);
  }
  // A line that just filled the buffer still owns its line end.
  if (!ended && atLineEnd(*f)) {
    while (FileGetc(file) != '\n') {
    }
  }
  if (length > 0 && buffer[length - 1] == '\r') {
    --length;
  }
  buffer[length] = '\0';
  return length;
}

int FileEof(int file) {
  OpenFile* f = findFile(file);
  return (f == nullptr || f->next >= f->bytes.size()) ? 1 : 0;
}

void FileClose(int file) { openFiles.erase(file); }

void FileFatalCannotOpen(const std::string& path) {
  std::string native = FileNativePath(path);
  auto refused = refusedFiles.find(native);
  SysFatal(native, 0, 0,
           refused == refusedFiles.end()
               ? "cannot open file"
               : "cannot open file (" + refused->second + ")");
}

void FileFatalAt(int file, const std::string& what) {
  SysFatal(FilePath(file), FileLine(file), FileColumn(file), what);
}

void closeAllFiles() {
  openFiles.clear();
  refusedFiles.clear();
  nextHandle = 1;
}

int FileLine(int file) {
  OpenFile* f = findFile(file);
  return f == nullptr ? 0 : f->line;
}

int FileColumn(int file) {
  OpenFile* f = findFile(file);
  return f == nullptr ? 0 : f->column;
}

std::string FilePath(int file) {
  OpenFile* f = findFile(file);
  return f == nullptr ? std::string() : f->path;
}

namespace {

// Opens a regular file for reading; -1 when it cannot be opened (why stays
// empty) or is something else, a folder, a pipe or a device (why says so).
// Without O_NONBLOCK a named pipe would hold the open until someone writes.
int openRegular(const std::string& native, off_t& size, std::string& why) {
  why.clear();
  int fd = ::open(native.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    return -1;
  }
  struct stat about {};
  if (::fstat(fd, &about) != 0 || !S_ISREG(about.st_mode)) {
    ::close(fd);
    why = "not a regular file";
    return -1;
  }
  size = about.st_size;
  return fd;
}

// Appends what the file holds until its end or until out holds enough
// bytes (it may hold a chunk more); false on a read error.
template <typename Bytes>
bool readUntil(int fd, size_t enough, Bytes& out) {
  unsigned char chunk[65536];
  while (out.size() < enough) {
    ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      return false;
    }
    if (got == 0) {
      break;
    }
    out.insert(out.end(), chunk, chunk + got);
  }
  return true;
}

std::string overLimit(size_t limit) {
  return "larger than " + std::to_string(limit >> 20) + " MiB";
}

}  // namespace

bool readBoundedFile(const std::string& native, size_t limit,
                     std::vector<unsigned char>& out, std::string& why) {
  off_t size = 0;
  int fd = openRegular(native, size, why);
  if (fd < 0) {
    return false;
  }
  if (static_cast<unsigned long long>(size) > limit) {
    why = overLimit(limit);
  } else {
    out.reserve(out.size() + static_cast<size_t>(size));
    // One byte past the limit tells a file that grew while being read.
    if (!readUntil(fd, out.size() + limit + 1, out)) {
      why = "cannot be read";
    } else if (out.size() > limit) {
      why = overLimit(limit);
    }
  }
  ::close(fd);
  if (!why.empty()) {
    out.clear();
    return false;
  }
  return true;
}

bool FileReadBounded(const std::string& native, size_t limit,
                     std::string& bytes, std::string& why) {
  std::vector<unsigned char> read;
  if (!readBoundedFile(native, limit, read, why)) {
    if (why.empty()) {
      why = std::strerror(errno);
    }
    return false;
  }
  bytes.assign(read.begin(), read.end());
  return true;
}

bool FileReadStart(const std::string& path, size_t limit, std::string& bytes,
                   std::string& why) {
  off_t size = 0;
  int fd = openRegular(FileNativePath(path), size, why);
  if (fd < 0) {
    // Only a missing file is no file: one that is there but cannot be
    // opened may hold what must not be written over.
    if (why.empty() && errno != ENOENT) {
      why = std::strerror(errno);
    }
    return false;
  }
  bytes.clear();
  bool read = readUntil(fd, limit, bytes);
  ::close(fd);
  if (!read) {
    why = "cannot be read";
    bytes.clear();
    return false;
  }
  bytes.resize(std::min(bytes.size(), limit));
  return true;
}

bool readWholeFile(const std::string& path, std::vector<unsigned char>& out,
                   std::string* refusal) {
  std::string native = FileNativePath(path);
  std::string why;
  if (readBoundedFile(native, mediaFileLimit, out, why)) {
    return true;
  }
  if (!why.empty()) {
    std::fprintf(stderr, "%s: %s\n", native.c_str(), why.c_str());
  }
  if (refusal != nullptr) {
    *refusal = why;
  }
  return false;
}
