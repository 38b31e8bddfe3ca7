// Disks that misbehave, for the store's tests: each is the store's disk while it lives, and passes
// every call it does not fake to the system.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "doc/StoreDisk.h"

namespace storetest {

class InstalledDisk : public StoreDisk {
 public:
  InstalledDisk() { StoreDisk::Install(this); }
  ~InstalledDisk() override { StoreDisk::Install(nullptr); }
  InstalledDisk(const InstalledDisk&) = delete;
  InstalledDisk& operator=(const InstalledDisk&) = delete;
};

// A disk with room for capacity bytes in a new file: a write past it writes what fits, and the
// next one fails as a full disk answers.
class FullDisk : public InstalledDisk {
 public:
  explicit FullDisk(off_t capacity) : fCapacity(capacity) {}
  ssize_t Write(int fd, const void* data, size_t size) override {
    const off_t at = ::lseek(fd, 0, SEEK_CUR);
    if (at >= fCapacity) {
      errno = ENOSPC;
      return -1;
    }
    return StoreDisk::Write(fd, data, std::min(size, size_t(fCapacity - at)));
  }

 private:
  off_t fCapacity;
};

// A disk on which one kind of call fails with err.
class FaultyDisk : public InstalledDisk {
 public:
  enum Call { kCreate, kWrite, kSync, kRename };
  FaultyDisk(Call call, int err) : fCall(call), fErr(err) {}
  int OpenAt(int dir, const char* name, int flags, mode_t mode) override {
    if (fCall == kCreate && (flags & O_CREAT)) return Fail();
    return StoreDisk::OpenAt(dir, name, flags, mode);
  }
  ssize_t Write(int fd, const void* data, size_t size) override {
    return fCall == kWrite ? Fail() : StoreDisk::Write(fd, data, size);
  }
  int FSync(int fd) override { return fCall == kSync ? Fail() : StoreDisk::FSync(fd); }
  int RenameAt(int dir, const char* from, const char* to) override {
    return fCall == kRename ? Fail() : StoreDisk::RenameAt(dir, from, to);
  }

 private:
  int Fail() const {
    errno = fErr;
    return -1;
  }
  Call fCall;
  int fErr;
};

// A medium that refuses every change, as a read-only mount does: opening for writing, renaming,
// removing and asking for write access fail with EROFS. Reading works.
class ReadOnlyDisk : public InstalledDisk {
 public:
  int OpenAt(int dir, const char* name, int flags, mode_t mode) override {
    if (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) return Refuse();
    return StoreDisk::OpenAt(dir, name, flags, mode);
  }
  int RenameAt(int, const char*, const char*) override { return Refuse(); }
  int UnlinkAt(int, const char*) override { return Refuse(); }
  int AccessAt(int dir, const char* name, int mode) override {
    if (mode & W_OK) return Refuse();
    return StoreDisk::AccessAt(dir, name, mode);
  }
  int FChmod(int, mode_t) override { return Refuse(); }

 private:
  static int Refuse() {
    errno = EROFS;
    return -1;
  }
};

}  // namespace storetest
