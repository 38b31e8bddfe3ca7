// A fault in a .kres file or an identifier header, reported as "file:line:column: error: message".
#pragma once

#include <stdexcept>
#include <string>

namespace kedrc {

struct SourcePos {
  std::string fFile;
  int fLine = 0;    // 0: the file as a whole
  int fColumn = 0;  // 0: the line as a whole
};

class CompileError : public std::runtime_error {
 public:
  CompileError(const SourcePos& pos, const std::string& message);
};

std::string Describe(const SourcePos& pos);  // "file:line:column" (as far as known)

}  // namespace kedrc
