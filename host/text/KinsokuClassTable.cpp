/*
 * Builds a two-level lookup table from four character lists, making a page for a block of 256
 * characters only when a list first reaches it.
 */
#include "text/KinsokuClassTable.h"

KinsokuClassTable::KinsokuClassTable(const KinsokuClassLists& lists) : fPages(1, Page{}) {
  for (size_t k = 0; k < lists.size(); ++k) {
    const KinsokuClassMask bit = KinsokuClassMask(1u << k);
    for (char32_t c : lists[k]) {
      if (c > kLastCodePoint) continue;
      const size_t page = c >> kPageBits;
      if (page >= fPageOf.size()) fPageOf.resize(page + 1, 0);
      if (fPageOf[page] == 0) {
        fPageOf[page] = uint16_t(fPages.size());
        fPages.emplace_back(Page{});
      }
      // The bits add up: a character in lists 0 and 2 gets the mask 5.
      fPages[fPageOf[page]][c & (kPageSize - 1)] |= bit;
    }
  }
}
