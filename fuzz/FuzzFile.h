// A fuzz input as a file that a reader opens by its path: a memory file rewritten for each input,
// so that nothing goes to the disk and a crash leaves no file behind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class FuzzFile {
 public:
  FuzzFile();  // aborts when the system gives no memory file: the target could test nothing
  ~FuzzFile();
  FuzzFile(const FuzzFile&) = delete;
  FuzzFile& operator=(const FuzzFile&) = delete;

  // Makes the file hold exactly these bytes; answers its path.
  const std::string& Hold(const uint8_t* data, size_t size);

 private:
  int fFD = -1;
  std::string fPath;
};
