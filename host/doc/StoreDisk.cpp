/*
 * Passes the store's file-system calls on to the system through virtual methods, so that an
 * installed object can take their place. Current looks at one shared pointer on each call and
 * falls back to a system object made on first use. Failures come back as -1 with errno, so ReadDir
 * puts errno back after its clean-up, and FileProblem turns such a value into words.
 */
#include "doc/StoreDisk.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

StoreDisk*& Installed() {
  static StoreDisk* disk = nullptr;
  return disk;
}

}  // namespace

int StoreDisk::OpenAt(int dir, const char* name, int flags, mode_t mode) {
  return ::openat(dir, name, flags, mode);
}
int StoreDisk::Close(int fd) {
  return ::close(fd);
}
int StoreDisk::FStatAt(int dir, const char* name, struct stat* st, int flags) {
  return ::fstatat(dir, name, st, flags);
}
long StoreDisk::FPathConf(int fd, int name) {
  return ::fpathconf(fd, name);
}
ssize_t StoreDisk::PRead(int fd, void* data, size_t size, off_t offset) {
  return ::pread(fd, data, size, offset);
}
ssize_t StoreDisk::Write(int fd, const void* data, size_t size) {
  return ::write(fd, data, size);
}
int StoreDisk::FSync(int fd) {
  return ::fsync(fd);
}
int StoreDisk::FChmod(int fd, mode_t mode) {
  return ::fchmod(fd, mode);
}
int StoreDisk::RenameAt(int dir, const char* from, const char* to) {
  return ::renameat(dir, from, dir, to);
}
int StoreDisk::UnlinkAt(int dir, const char* name) {
  return ::unlinkat(dir, name, 0);
}
int StoreDisk::AccessAt(int dir, const char* name, int mode) {
  return ::faccessat(dir, name, mode, 0);
}

// With a null buffer realpath allocates the result, which is copied into *resolved and then freed
// here.
int StoreDisk::RealPath(const char* path, std::string* resolved) {
  char* real = ::realpath(path, nullptr);
  if (!real) return -1;
  *resolved = real;
  std::free(real);
  return 0;
}

int StoreDisk::ReadDir(int dir, std::vector<std::string>* names) {
  // fdopendir takes over the descriptor it is given and closedir closes it, so a second one is
  // opened here; the caller's dir stays open and its read position does not move.
  const int fd = ::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  DIR* d = ::fdopendir(fd);
  if (!d) {
    const int err = errno;
    ::close(fd);
    errno = err;
    return -1;
  }
  names->clear();
  // readdir answers null both at the end and on failure, and only errno tells them apart, so it
  // must be 0 before the loop.
  errno = 0;
  while (const dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    if (name != "." && name != "..") names->push_back(name);
  }
  const int err = errno;
  ::closedir(d);
  errno = err;
  return err == 0 ? 0 : -1;
}

StoreDisk& StoreDisk::Current() {
  static StoreDisk system;
  return Installed() ? *Installed() : system;
}

void StoreDisk::Install(StoreDisk* disk) {
  Installed() = disk;
}

std::string FileProblem(int err, const std::string& path) {
  switch (err) {
    case ENOSPC:
      return "the disk is full";
    case EDQUOT:
      return "the disk quota is exhausted";
    case EFBIG:
      return "the file grew beyond the size this system allows";
    case EROFS:
      return "the file system is read-only";
    // One errno stands for two limits, so the path's own length decides which of them is named.
    case ENAMETOOLONG:
      // PATH_MAX counts the terminating zero.
      if (path.size() >= PATH_MAX)
        return "the path is " + std::to_string(path.size()) + " bytes long, longer than the " +
               std::to_string(PATH_MAX - 1) + " this system allows";
      return "a name in the path is longer than the " + std::to_string(NAME_MAX) + " bytes this system allows";
    default:
      return std::strerror(err);
  }
}
