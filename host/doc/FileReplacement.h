// Replacing a file atomically: the new contents go into a temporary file beside it, which is
// flushed to the disk and renamed over the file; then the folder is flushed. A crash, a kill or a
// full disk at any moment leaves the old file or the new one, never a mix, and a failure removes
// the temporary file. Once the folder is open every call is made relative to it, so a file can be
// replaced wherever the system lets its folder be opened, whatever the length of its path. Every
// call goes through StoreDisk.
//
// Temporary files are named ".<name>.save-<pid>-<n>", the name shortened to fit the file system's
// limit on names. A saver that was killed leaves its file behind; the next replacement in that
// folder removes those whose process is gone. (A saver in another PID namespace that shares the
// folder could lose its file so; its save then fails, and the old file stays.)
//
// Any failing call fails the replacement, except those after which the new file is still whole and
// in place with the old file's mode or less: asking the folder's limit on names (NAME_MAX is taken),
// listing the folder and removing stale files (tidying only), copying the old file's mode (the new
// file then has it less the process's mask), and flushing and closing the folder after the rename.
// Where the disk refuses to remove the temporary file of a failed replacement, the file stays; the
// next saver in that folder removes it once this process is gone.
#pragma once

#include <cstddef>
#include <string>

class FileReplacement {
 public:
  FileReplacement() = default;
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  // Removes the temporary file unless Commit succeeded.
  ~FileReplacement();

  // Gets ready to replace path (for a symbolic link, the file it points to): opens the folder,
  // checks that an existing file is a regular file that may be written, removes stale temporary
  // files and makes the temporary file. False with *why, the reason in words ("the file is
  // read-only").
  bool Begin(const std::string& path, std::string* why);
  // Writes size bytes of data into the temporary file, flushes it and renames it over the file.
  // False with *why.
  bool Commit(const void* data, size_t size, std::string* why);

  // Whether a file was there to be replaced (a failure leaves it as it was).
  bool Replaces() const { return fExists; }
  // Whether Begin refused the file as it is (not a file, read-only), before trying anything.
  bool Refused() const { return fRefused; }

 private:
  void RemoveStaleTemporaryFiles(const std::string& prefix);

  std::string fPath;  // as given, for messages
  std::string fBase;  // the file's name in its folder
  std::string fTemp;  // the temporary file's name in the folder
  int fDir = -1;
  int fFile = -1;
  bool fExists = false;
  bool fRefused = false;
  bool fCommitted = false;
};
