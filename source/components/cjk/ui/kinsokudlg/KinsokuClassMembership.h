// Which characters one class of the working copy holds, answered at once however long the class
// is. The set manager keeps one per class in step with the class, so that an insertion's
// duplicate test does not read the whole class.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "WideString.h"

class KinsokuClassMembership {
 public:
  // Holds exactly the characters of chars (a class may hold one twice as loaded from the host).
  void Assign(const WideString& chars);
  // Adds the characters of chars to those held.
  void Add(const WideString& chars);
  bool Contains(UTF32TextChar c) const;

 private:
  static constexpr UTF32TextChar kBasicEnd = 0x10000;
  // Characters up to U+FFFF, one bit each, as far as the highest one held.
  std::vector<uint64_t> fBasic;
  std::set<UTF32TextChar> fSupplementary;  // the few above
};
