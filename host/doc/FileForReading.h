// A file opened for reading only, through the store's disk: nothing is written and no write access
// is needed, so files on read-only media open as any other.
#pragma once

#include <cstdint>
#include <string>

class FileForReading {
 public:
  FileForReading() = default;
  FileForReading(const FileForReading&) = delete;
  FileForReading& operator=(const FileForReading&) = delete;
  ~FileForReading();

  // Opens path, which must be a regular file (a folder, a pipe or a device is refused without
  // waiting on it). False with *message, a sentence naming the file ("Cannot open \"…\": …").
  bool Open(const std::string& path, std::string* message);
  // The size when opened.
  uint64_t Size() const { return fSize; }
  // Up to size bytes at offset into *out: fewer only where the file ends. False with *message.
  bool ReadAt(uint64_t offset, size_t size, std::string* out, std::string* message);

 private:
  std::string fPath;
  int fFD = -1;
  uint64_t fSize = 0;
};
