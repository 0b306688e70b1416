// The one file the game writes, a ranking, is replaced whole under a lock:
// two games in one folder must not both start from what they read before
// the other saved, and nothing planted in the folder may be written
// through.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "platform/platform.h"

namespace {

std::string failure(const std::string& what) {
  return what + ": " + std::strerror(errno);
}

bool writeAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) {
      continue;
    }
    if (wrote <= 0) {
      return false;
    }
    done += static_cast<size_t>(wrote);
  }
  return true;
}

std::string folderOf(const std::string& native) {
  size_t slash = native.rfind('/');
  return slash == std::string::npos ? "." : native.substr(0, slash + 1);
}

// The rename is on the disk too, or a power cut could bring the old file
// back after the game said the new one was saved.
void syncFolder(const std::string& native) {
  int fd = ::open(folderOf(native).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// A lock is waited for in short naps: a game hung in its save holds it
// until it ends.
constexpr auto lockNap = std::chrono::milliseconds(10);

}  // namespace

int FileLock(const std::string& path, int waitMs, std::string& why) {
  std::string native = FileNativePath(path);
  // Never through a link: a dangling one would create a file outside.
  int fd = ::open(native.c_str(),
                  O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0 && errno == EACCES) {
    // Made by another player of the same folder: a lock needs no writing.
    fd = ::open(native.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    errno = fd < 0 && errno == ENOENT ? EACCES : errno;
  }
  if (fd < 0) {
    why = failure(native);
    return -1;
  }
  struct stat about {};
  if (::fstat(fd, &about) != 0 || !S_ISREG(about.st_mode)) {
    ::close(fd);
    why = native + ": not a regular file";
    return -1;
  }
  auto giveUp =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) {
      continue;
    }
    if (errno != EWOULDBLOCK) {
      why = failure(native);
      ::close(fd);
      return -1;
    }
    if (std::chrono::steady_clock::now() >= giveUp) {
      char waited[32];
      std::snprintf(waited, sizeof waited, "%.1f s", waitMs / 1000.0);
      why = native + ": held by another game for " + waited;
      ::close(fd);
      return -1;
    }
    std::this_thread::sleep_for(lockNap);
  }
  return fd;
}

void FileUnlock(int lock) {
  if (lock >= 0) {
    ::close(lock);
  }
}

std::string FileSavingPath(const std::string& path) {
  return FileNativePath(path) + ".saving";
}

bool FileReplace(const std::string& path, const std::string& bytes,
                 std::string& why) {
  std::string native = FileNativePath(path);
  std::string temp = FileSavingPath(path);
  // What a killed save left, or whatever else stands there (a link is
  // removed, never followed): the lock makes the name ours.
  ::unlink(temp.c_str());
  int fd = ::open(temp.c_str(),
                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) {
    why = failure(temp);
    return false;
  }
  // On the disk before the rename, or a power cut could leave an empty file
  // under the old name.
  bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
  if (!ok) {
    why = failure(temp);
  }
  if (::close(fd) != 0 && ok) {
    why = failure(temp);
    ok = false;
  }
  if (ok && ::rename(temp.c_str(), native.c_str()) != 0) {
    why = failure(native);
    ok = false;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  syncFolder(native);
  return true;
}
