// A character table's grid selection range as one value (start, end exclusive, direction flag), so
// that tests compare and print ranges whole.
#pragma once

#include <ostream>

#include "KedTypes.h"

struct CellRange {
  int32 fStart = 0;
  int32 fEnd = 0;
  int32 fFlag = 0;
  friend bool operator==(const CellRange&, const CellRange&) = default;
  friend std::ostream& operator<<(std::ostream& out, const CellRange& r) {
    return out << "[" << r.fStart << ", " << r.fEnd << ") flag " << r.fFlag;
  }
};
