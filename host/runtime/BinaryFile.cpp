/*
 * Opens a file at its end to learn its size, then reads ranges checked against that size.
 */
#include "BinaryFile.h"

#include <cerrno>

BinaryFile::BinaryFile(const std::string& path) : fIn(path, std::ios::binary | std::ios::ate) {
  if (!fIn) {
    fOpenError = errno ? errno : EIO;
    return;
  }
  const std::streamoff end = fIn.tellg();
  if (end < 0) {
    fOpenError = EIO;
    return;
  }
  fSize = uint64_t(end);
}

bool BinaryFile::Read(uint64_t offset, uint64_t size, std::vector<uint8_t>* out) {
  if (fOpenError || !Holds(offset, size)) return false;
  out->resize(size_t(size));
  // A failed read leaves error bits set, which would make every later read fail too.
  fIn.clear();
  fIn.seekg(std::streamoff(offset));
  if (size) fIn.read(reinterpret_cast<char*>(out->data()), std::streamsize(size));
  return bool(fIn);
}
