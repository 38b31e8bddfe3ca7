// The file-system calls through which the store reads and writes its files. They are the system's
// own unless a test installs a disk of its own, to play one that fills up or refuses every write.
#pragma once

#include <sys/types.h>

#include <string>

class StoreDisk {
 public:
  virtual ~StoreDisk() = default;

  // As the POSIX calls of the same names: -1 with errno set on failure.
  virtual int OpenAt(int dir, const char* name, int flags, mode_t mode);
  virtual ssize_t PRead(int fd, void* data, size_t size, off_t offset);
  virtual ssize_t Write(int fd, const void* data, size_t size);
  virtual int FSync(int fd);
  virtual int FChmod(int fd, mode_t mode);
  virtual int RenameAt(int dir, const char* from, const char* to);
  virtual int UnlinkAt(int dir, const char* name);
  virtual int AccessAt(int dir, const char* name, int mode);

  // The disk in use: the system's, unless one is installed.
  static StoreDisk& Current();
  // Makes disk the one in use (nil: the system's again); the caller keeps it alive meanwhile.
  static void Install(StoreDisk* disk);
};

// What a failed call on path means, as the part of a message after "Cannot save \"…\": ": "the
// disk is full", "the file system is read-only", "the path is longer than …", else the system's
// own text of err.
std::string FileProblem(int err, const std::string& path);
