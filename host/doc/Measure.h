// The measure: the characters per line at which a document's text is composed. A document keeps
// its own (Document), its file stores it (StoreImage).
#pragma once

#include "KedTypes.h"

namespace Measure {
// A new document's, and that of a file written before files stored it.
inline constexpr int32 kDefault = 20;
inline constexpr int32 kMin = 1;
inline constexpr int32 kMax = 200;
inline constexpr bool IsValid(int32 measure) {
  return measure >= kMin && measure <= kMax;
}
}  // namespace Measure
