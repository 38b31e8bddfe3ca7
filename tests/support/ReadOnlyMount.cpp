#include "ReadOnlyMount.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

bool WriteFile(const char* path, const std::string& text) {
  int fd = ::open(path, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
  ::close(fd);
  return ok;
}

std::string Errno(const std::string& what) {
  return what + ": " + std::strerror(errno);
}

}  // namespace

bool MakeReadOnlyForThisProcess(const std::string& dir, std::string* why) {
  const uid_t uid = ::geteuid();
  const gid_t gid = ::getegid();
  if (::unshare(CLONE_NEWNS) != 0) {
    // Without the right to mount, a user namespace of one's own gives it (where the system allows
    // such namespaces), with this user as its superuser.
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return *why = Errno("no private mount namespace"), false;
    if (!WriteFile("/proc/self/setgroups", "deny") ||
        !WriteFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1\n") ||
        !WriteFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1\n"))
      return *why = Errno("cannot map the user into its namespace"), false;
  }
  // Private, so that nothing of this reaches the rest of the system.
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    return *why = Errno("cannot make the mounts private"), false;
  if (::mount(dir.c_str(), dir.c_str(), nullptr, MS_BIND, nullptr) != 0)
    return *why = Errno("cannot bind " + dir), false;
  // A remount must keep the flags that the mount below has (a user namespace may not drop them).
  struct statvfs vfs {};
  unsigned long keep = 0;
  if (::statvfs(dir.c_str(), &vfs) == 0) {
    if (vfs.f_flag & ST_NOSUID) keep |= MS_NOSUID;
    if (vfs.f_flag & ST_NODEV) keep |= MS_NODEV;
    if (vfs.f_flag & ST_NOEXEC) keep |= MS_NOEXEC;
    if (vfs.f_flag & ST_NOATIME) keep |= MS_NOATIME;
    if (vfs.f_flag & ST_NODIRATIME) keep |= MS_NODIRATIME;
    if (vfs.f_flag & ST_RELATIME) keep |= MS_RELATIME;
  }
  if (::mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY | keep, nullptr) != 0)
    return *why = Errno("cannot make " + dir + " read-only"), false;
  // The proof: a file cannot be made there.
  const std::string probe = dir + "/.read-only-probe";
  int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd >= 0) {
    ::close(fd);
    ::unlink(probe.c_str());
    return *why = dir + " is still writable after its read-only mount", false;
  }
  if (errno != EROFS) return *why = Errno("an unexpected answer in " + dir), false;
  return true;
}
