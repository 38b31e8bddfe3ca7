#include "KinsokuClassMembership.h"

void KinsokuClassMembership::Assign(const WideString& chars) {
  fBasic.reset();
  fSupplementary.clear();
  Add(chars);
}

void KinsokuClassMembership::Add(const WideString& chars) {
  for (UTF32TextChar c : chars.Chars()) {
    if (c < kBasicEnd)
      fBasic.set(c);
    else
      fSupplementary.insert(c);
  }
}

bool KinsokuClassMembership::Contains(UTF32TextChar c) const {
  return c < kBasicEnd ? fBasic.test(c) : fSupplementary.count(c) != 0;
}
