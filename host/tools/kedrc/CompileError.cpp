/*
 * Puts the source position ahead of the error message; a column appears only with a line, and
 * parts that are 0 are left out.
 */
#include "CompileError.h"

namespace kedrc {

std::string Describe(const SourcePos& pos) {
  std::string s = pos.fFile;
  if (pos.fLine > 0) s += ":" + std::to_string(pos.fLine);
  if (pos.fLine > 0 && pos.fColumn > 0) s += ":" + std::to_string(pos.fColumn);
  return s;
}

CompileError::CompileError(const SourcePos& pos, const std::string& message)
    : std::runtime_error(Describe(pos) + ": error: " + message) {}

}  // namespace kedrc
