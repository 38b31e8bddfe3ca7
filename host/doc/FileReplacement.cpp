#include "doc/FileReplacement.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include "doc/StoreDisk.h"

namespace {

std::string DirectoryOf(const std::string& path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The first bytes of a name, at most max, not cutting a UTF-8 sequence.
std::string Shortened(const std::string& name, size_t max) {
  if (name.size() <= max) return name;
  size_t cut = max;
  while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
  return name.substr(0, cut);
}

}  // namespace

FileReplacement::~FileReplacement() {
  StoreDisk& disk = StoreDisk::Current();
  if (fFile >= 0) (void)disk.Close(fFile);
  if (!fTemp.empty() && !fCommitted) (void)disk.UnlinkAt(fDir, fTemp.c_str());
  if (fDir >= 0) (void)disk.Close(fDir);
}

bool FileReplacement::Begin(const std::string& path, std::string* why) {
  StoreDisk& disk = StoreDisk::Current();
  fPath = path;
  auto refuse = [&](const std::string& reason) {
    fRefused = true;
    *why = reason;
    return false;
  };
  auto fail = [&](int err, const std::string& on) {
    *why = FileProblem(err, on);
    return false;
  };
  struct stat st {};
  // Finding no file is no failure: then there is none to replace.
  auto look = [&](const std::string& at, int flags) {
    fExists = disk.FStatAt(AT_FDCWD, at.c_str(), &st, flags) == 0;
    return fExists || errno == ENOENT;
  };

  // Saving through a symbolic link replaces the file it points to, not the link; a link that
  // leads nowhere is replaced itself.
  std::string target = path;
  if (!look(path, AT_SYMLINK_NOFOLLOW)) return fail(errno, path);
  if (fExists && S_ISLNK(st.st_mode)) {
    if (disk.RealPath(path.c_str(), &target) != 0 && errno != ENOENT) return fail(errno, path);
    if (!look(target, 0)) return fail(errno, target);
  }
  if (fExists && !S_ISREG(st.st_mode)) return refuse("it is not a file");
  fBase = BaseOf(target);
  const std::string dir = DirectoryOf(target);
  fDir = disk.OpenAt(AT_FDCWD, dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fDir < 0) return fail(errno, dir);
  if (fExists) {
    const int denied = disk.AccessAt(fDir, fBase.c_str(), W_OK) == 0 ? 0 : errno;
    if (denied == EROFS) return refuse(FileProblem(EROFS, path));
    // A file marked read-only stays as it is, also for the superuser, whom its mode does not stop.
    if ((st.st_mode & 0222) == 0) return refuse("the file is read-only");
    if (denied == EACCES) return refuse("there is no permission to change the file");
    if (denied != 0) return refuse(FileProblem(denied, path));
  }

  // Room for ".", the name, ".save-", a process ID and a counter within the file system's limit.
  long nameMax = disk.FPathConf(fDir, _PC_NAME_MAX);
  if (nameMax <= 0) nameMax = NAME_MAX;
  const size_t room = size_t(nameMax) > 32 ? size_t(nameMax) - 32 : 1;
  const std::string prefix = "." + Shortened(fBase, room) + ".save-";
  RemoveStaleTemporaryFiles(prefix);

  // Made with no more permissions than the file has, so that the new file never grants more than
  // the old one did, even where copying its mode below fails.
  const mode_t mode = fExists ? st.st_mode & 0777 : 0666;
  int err = 0;
  for (int n = 0; fFile < 0 && n < 100; ++n) {
    fTemp = prefix + std::to_string(::getpid()) + "-" + std::to_string(n);
    fFile = disk.OpenAt(fDir, fTemp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    err = errno;
    if (fFile < 0 && err != EEXIST) break;
  }
  if (fFile < 0) {
    fTemp.clear();
    if (err != EACCES && err != EPERM) return fail(err, path);
    *why = "there is no permission to write in the folder \"" + dir + "\"";
    return false;
  }
  // The mask of the process may have taken bits away, and the file may have more than these.
  if (fExists) (void)disk.FChmod(fFile, st.st_mode & 07777);
  return true;
}

bool FileReplacement::Commit(const void* data, size_t size, std::string* why) {
  StoreDisk& disk = StoreDisk::Current();
  auto fail = [&](int err) {
    *why = FileProblem(err, fPath);
    return false;
  };
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t n = disk.Write(fFile, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(errno);
    if (n == 0) return fail(EIO);
    p += n;
    size -= size_t(n);
  }
  if (disk.FSync(fFile) != 0) return fail(errno);
  const int closed = disk.Close(fFile);
  fFile = -1;
  if (closed != 0) return fail(errno);
  if (disk.RenameAt(fDir, fTemp.c_str(), fBase.c_str()) != 0) return fail(errno);
  fCommitted = true;
  // The rename is durable only once the folder is on the disk; the new file is in place either
  // way, so a folder that cannot be flushed is no failure.
  (void)disk.FSync(fDir);
  return true;
}

void FileReplacement::RemoveStaleTemporaryFiles(const std::string& prefix) {
  StoreDisk& disk = StoreDisk::Current();
  // Only tidying: a folder that cannot be listed, or a file that stays, fails no save.
  std::vector<std::string> names;
  if (disk.ReadDir(fDir, &names) != 0) return;
  for (const std::string& name : names) {
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
    if (pid <= 0 || pid == long(::getpid())) continue;
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH) (void)disk.UnlinkAt(fDir, name.c_str());
  }
}
