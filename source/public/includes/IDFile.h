// A host file specification: the path of a file in the platform's own form (UTF-8 on Unix).
#pragma once

#include <string>

class IDFile {
 public:
  IDFile() = default;
  explicit IDFile(std::string path) : fPath(std::move(path)) {}
  const std::string& GetPath() const { return fPath; }
  bool IsEmpty() const { return fPath.empty(); }
  friend bool operator==(const IDFile&, const IDFile&) = default;

 private:
  std::string fPath;
};
