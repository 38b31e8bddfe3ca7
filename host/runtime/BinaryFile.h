// A file read by byte ranges, for the readers of module files (the resource section, the exported
// symbols): its size once, and ranges that are checked against it, so a damaged file never makes a
// reader read past its end.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

class BinaryFile {
 public:
  explicit BinaryFile(const std::string& path);
  // 0 when the file is open, else the system's error number (EIO when it gave none).
  int OpenError() const { return fOpenError; }
  uint64_t Size() const { return fSize; }
  // Whether [offset, offset + size) lies inside the file, without overflow.
  bool Holds(uint64_t offset, uint64_t size) const { return offset <= fSize && size <= fSize - offset; }
  // The size bytes at offset into out; false when they do not lie inside the file or cannot be read.
  bool Read(uint64_t offset, uint64_t size, std::vector<uint8_t>* out);

 private:
  std::ifstream fIn;
  int fOpenError = 0;
  uint64_t fSize = 0;
};
