#include "FuzzFile.h"

#include <sys/mman.h>
#include <unistd.h>

#include "FuzzFailure.h"

FuzzFile::FuzzFile() {
  fFD = memfd_create("kedfuzz", MFD_CLOEXEC);
  if (fFD < 0) FuzzFailure("cannot make a memory file for the input");
  // The link in /proc opens the memory file itself, as a regular file of its own size.
  fPath = "/proc/self/fd/" + std::to_string(fFD);
}

FuzzFile::~FuzzFile() {
  if (fFD >= 0) ::close(fFD);
}

const std::string& FuzzFile::Hold(const uint8_t* data, size_t size) {
  if (::ftruncate(fFD, 0) != 0) FuzzFailure("cannot empty the memory file");
  size_t done = 0;
  while (done < size) {
    ssize_t n = ::pwrite(fFD, data + done, size - done, off_t(done));
    if (n <= 0) FuzzFailure("cannot write the input to the memory file");
    done += size_t(n);
  }
  return fPath;
}
