/*
 * Keeps a growing bitmap for characters below U+10000 and a set for those above.
 */
#include "KinsokuClassMembership.h"

#include <algorithm>

void KinsokuClassMembership::Assign(const WideString& chars) {
  // The words are zeroed but keep their number, so refilling rarely needs to grow the bitmap.
  std::fill(fBasic.begin(), fBasic.end(), 0);
  fSupplementary.clear();
  Add(chars);
}

void KinsokuClassMembership::Add(const WideString& chars) {
  for (UTF32TextChar c : chars.Chars()) {
    if (c >= kBasicEnd) {
      fSupplementary.insert(c);
      continue;
    }
    if (c / 64 >= fBasic.size()) fBasic.resize(c / 64 + 1);
    // U+3042 is 12354, so it sets bit 2 of word 193.
    fBasic[c / 64] |= uint64_t(1) << (c % 64);
  }
}

bool KinsokuClassMembership::Contains(UTF32TextChar c) const {
  if (c >= kBasicEnd) return fSupplementary.count(c) != 0;
  return c / 64 < fBasic.size() && (fBasic[c / 64] >> (c % 64) & 1) != 0;
}
