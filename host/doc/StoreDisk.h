// The file-system calls through which the store reads and replaces its files. Every call it makes
// on a file or a folder goes through here, so that a test can install a disk of its own and play
// one that fills up, refuses every change or fails at any one step of a save.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <string>
#include <vector>

class StoreDisk {
 public:
  virtual ~StoreDisk() = default;

  // As the POSIX calls of the same names: -1 with errno set on failure. Close releases fd even
  // when it fails, as Linux does.
  virtual int OpenAt(int dir, const char* name, int flags, mode_t mode);
  virtual int Close(int fd);
  virtual int FStatAt(int dir, const char* name, struct stat* st, int flags);
  virtual long FPathConf(int fd, int name);
  virtual int AccessAt(int dir, const char* name, int mode);
  virtual ssize_t PRead(int fd, void* data, size_t size, off_t offset);
  virtual ssize_t Write(int fd, const void* data, size_t size);
  virtual int FSync(int fd);
  virtual int FChmod(int fd, mode_t mode);
  virtual int RenameAt(int dir, const char* from, const char* to);
  virtual int UnlinkAt(int dir, const char* name);
  // realpath(3): the absolute path of path with every symbolic link resolved, into *resolved (left
  // as it was on failure).
  virtual int RealPath(const char* path, std::string* resolved);
  // The names in the open folder dir, without "." and "..", read through a descriptor of its own.
  virtual int ReadDir(int dir, std::vector<std::string>* names);

  // The disk in use: the system's, unless one is installed.
  static StoreDisk& Current();
  // Makes disk the one in use (nil: the system's again); the caller keeps it alive meanwhile.
  static void Install(StoreDisk* disk);
};

// What a failed call on path means, as the part of a message after "Cannot save \"…\": ": "the
// disk is full", "the file system is read-only", "the path is longer than …", else the system's
// own text of err.
std::string FileProblem(int err, const std::string& path);
