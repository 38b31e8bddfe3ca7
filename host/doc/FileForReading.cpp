/*
 * Opens a regular file through StoreDisk and reads from it at given offsets; Open must succeed
 * before ReadAt, and the descriptor is held until destruction, also when Open fails after
 * obtaining it.
 */
#include "doc/FileForReading.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "doc/StoreDisk.h"

namespace {

std::string Quoted(const std::string& path) {
  return "\"" + path + "\"";
}

}  // namespace

FileForReading::~FileForReading() {
  if (fFD >= 0) (void)StoreDisk::Current().Close(fFD);
}

bool FileForReading::Open(const std::string& path, std::string* message) {
  fPath = path;
  StoreDisk& disk = StoreDisk::Current();
  // Non-blocking, so that a pipe or a device is refused instead of waited on.
  fFD = disk.OpenAt(AT_FDCWD, path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
  if (fFD < 0) {
    *message = "Cannot open " + Quoted(path) + ": " + FileProblem(errno, path) + ".";
    return false;
  }
  struct stat st {};
  // The empty path with AT_EMPTY_PATH asks about the descriptor itself, so the type and size
  // belong to the file opened even if the path now leads elsewhere.
  if (disk.FStatAt(fFD, "", &st, AT_EMPTY_PATH) != 0) {
    *message = "Cannot open " + Quoted(path) + ": " + FileProblem(errno, path) + ".";
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    *message = "Cannot open " + Quoted(path) + ": it is not a file.";
    return false;
  }
  fSize = uint64_t(st.st_size);
  return true;
}

bool FileForReading::ReadAt(uint64_t offset, size_t size, std::string* out, std::string* message) {
  out->resize(size);
  size_t got = 0;
  // One read may return less than asked, so it repeats until size is reached or 0 marks the end.
  // Asking 100 bytes at offset 950 of a 1000-byte file succeeds with 50.
  while (got < size) {
    ssize_t n = StoreDisk::Current().PRead(fFD, out->data() + got, size - got, off_t(offset + got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      out->clear();
      *message = "Cannot read " + Quoted(fPath) + ": " + FileProblem(errno, fPath) + ".";
      return false;
    }
    if (n == 0) break;
    got += size_t(n);
  }
  out->resize(got);
  return true;
}
