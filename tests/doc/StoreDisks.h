// Disks that misbehave, for the store's tests: each is the store's disk while it lives, and passes
// every call it does not fake to the system.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <string>
#include <vector>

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

// A disk whose nth call fails with EIO: that call only, or that one and every later one, as a disk
// that fails once or dies at that moment. A failed call does nothing, except Close, which closes
// and then fails as Linux's may. It notes every call with what it concerned (the name given, or
// the name a descriptor was opened under), so that a test can tell the steps of a save apart.
class FailingStepDisk : public InstalledDisk {
 public:
  enum Mode { kOnce, kFromThenOn };
  struct Call {
    std::string fKind;    // the name of the method: "RenameAt"
    std::string fTarget;  // the name it concerned: "doc.kdoc", a folder's path
    bool fFailed = false;
  };
  FailingStepDisk(size_t n, Mode mode) : fN(n), fMode(mode) {}
  const std::vector<Call>& Calls() const { return fCalls; }
  // Whether any call failed.
  bool Injected() const { return fCalls.size() >= fN; }

  int OpenAt(int dir, const char* name, int flags, mode_t mode) override {
    if (Fails("OpenAt", name)) return -1;
    const int fd = StoreDisk::OpenAt(dir, name, flags, mode);
    if (fd >= 0) fNames[fd] = name;
    return fd;
  }
  int Close(int fd) override {
    const bool fail = Fails("Close", NameOf(fd));
    fNames.erase(fd);
    const int closed = StoreDisk::Close(fd);
    return fail ? Failed() : closed;
  }
  int FStatAt(int dir, const char* name, struct stat* st, int flags) override {
    return Fails("FStatAt", *name ? name : NameOf(dir)) ? -1 : StoreDisk::FStatAt(dir, name, st, flags);
  }
  long FPathConf(int fd, int name) override {
    return Fails("FPathConf", NameOf(fd)) ? -1 : StoreDisk::FPathConf(fd, name);
  }
  int AccessAt(int dir, const char* name, int mode) override {
    return Fails("AccessAt", name) ? -1 : StoreDisk::AccessAt(dir, name, mode);
  }
  ssize_t PRead(int fd, void* data, size_t size, off_t offset) override {
    return Fails("PRead", NameOf(fd)) ? -1 : StoreDisk::PRead(fd, data, size, offset);
  }
  ssize_t Write(int fd, const void* data, size_t size) override {
    return Fails("Write", NameOf(fd)) ? -1 : StoreDisk::Write(fd, data, size);
  }
  int FSync(int fd) override { return Fails("FSync", NameOf(fd)) ? -1 : StoreDisk::FSync(fd); }
  int FChmod(int fd, mode_t mode) override { return Fails("FChmod", NameOf(fd)) ? -1 : StoreDisk::FChmod(fd, mode); }
  int RenameAt(int dir, const char* from, const char* to) override {
    return Fails("RenameAt", from) ? -1 : StoreDisk::RenameAt(dir, from, to);
  }
  int UnlinkAt(int dir, const char* name) override {
    return Fails("UnlinkAt", name) ? -1 : StoreDisk::UnlinkAt(dir, name);
  }
  int RealPath(const char* path, std::string* resolved) override {
    return Fails("RealPath", path) ? -1 : StoreDisk::RealPath(path, resolved);
  }
  int ReadDir(int dir, std::vector<std::string>* names) override {
    return Fails("ReadDir", NameOf(dir)) ? -1 : StoreDisk::ReadDir(dir, names);
  }

 private:
  bool Fails(const char* kind, std::string target) {
    const size_t n = fCalls.size() + 1;
    const bool fail = n == fN || (fMode == kFromThenOn && n > fN);
    fCalls.push_back({kind, std::move(target), fail});
    if (fail) Failed();
    return fail;
  }
  static int Failed() {
    errno = EIO;
    return -1;
  }
  std::string NameOf(int fd) const {
    auto it = fNames.find(fd);
    return it == fNames.end() ? "descriptor " + std::to_string(fd) : it->second;
  }

  size_t fN;
  Mode fMode;
  std::vector<Call> fCalls;
  std::map<int, std::string> fNames;
};

}  // namespace storetest
