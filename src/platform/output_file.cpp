// Files written because a player or a tool asked for them: a recording, a
// trace, a picture of a frame. A failed write must not pass for a file
// written, so every write and the close are checked, and only a regular
// file is written: a pipe nobody reads would hold the open for ever, and a
// device such as a terminal or /dev/full is no file to keep.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace {

const char* const notRegular = "not a regular file";

std::string errnoText() { return std::strerror(errno); }

}  // namespace

int FileCreateOutput(const std::string& native, std::string& why) {
  // Without O_TRUNC the check comes before anything is changed; a regular
  // file is emptied after it. O_NONBLOCK keeps a pipe from holding the
  // open: one nobody reads then fails at once (ENXIO).
  int fd =
      ::open(native.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) {
    why = errno == ENXIO || errno == EISDIR ? notRegular : errnoText();
    return -1;
  }
  struct stat about {};
  if (::fstat(fd, &about) != 0 || !S_ISREG(about.st_mode)) {
    why = notRegular;
    ::close(fd);
    return -1;
  }
  if (::ftruncate(fd, 0) != 0) {
    why = errnoText();
    ::close(fd);
    return -1;
  }
  return fd;
}

bool FileWriteOutput(int fd, long long offset, const void* bytes, size_t size,
                     std::string& why) {
  const char* next = static_cast<const char*>(bytes);
  size_t done = 0;
  while (done < size) {
    ssize_t n = ::pwrite(fd, next + done, size - done,
                         static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      why = n < 0 ? errnoText() : "nothing could be written";
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

bool FileCloseOutput(int fd, std::string& why) {
  // A file system may report a write that failed only here.
  if (::close(fd) != 0 && errno != EINTR) {
    why = errnoText();
    return false;
  }
  return true;
}

bool FileSaveOutput(const std::string& native,
                    const std::vector<unsigned char>& bytes, std::string& why) {
  int fd = FileCreateOutput(native, why);
  if (fd < 0) {
    return false;
  }
  bool written = FileWriteOutput(fd, 0, bytes.data(), bytes.size(), why);
  std::string closeWhy;
  bool closed = FileCloseOutput(fd, closeWhy);
  if (written && !closed) {
    why = closeWhy;
  }
  return written && closed;
}
