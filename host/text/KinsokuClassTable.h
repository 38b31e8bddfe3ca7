// The classes of every character under one kinsoku set, as the line breaker reads them: a table
// built once from the set's four lists, so that a lookup costs the same whatever the lists hold.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The four character lists of a kinsoku table, in table order.
using KinsokuClassLists = std::array<std::u32string, 4>;

// The classes a character belongs to under its set, one bit per class.
using KinsokuClassMask = std::uint8_t;
constexpr KinsokuClassMask kCannotBeginLineBit = 1 << 0;  // class 0
constexpr KinsokuClassMask kCannotEndLineBit = 1 << 1;    // class 1
constexpr KinsokuClassMask kHangingBit = 1 << 2;          // class 2
constexpr KinsokuClassMask kInseparableBit = 1 << 3;      // class 3

class KinsokuClassTable {
 public:
  // The table of lists. A character may stand in several lists and more than once in one; a value
  // past U+10FFFF is no character and belongs to no class.
  explicit KinsokuClassTable(const KinsokuClassLists& lists);
  static std::shared_ptr<const KinsokuClassTable> Make(const KinsokuClassLists& lists) {
    return std::make_shared<const KinsokuClassTable>(lists);
  }

  // The classes of c: bit k is set when list k holds c.
  KinsokuClassMask ClassesOf(char32_t c) const {
    const size_t page = c >> kPageBits;
    return page < fPageOf.size() ? fPages[fPageOf[page]][c & (kPageSize - 1)] : 0;
  }

 private:
  static constexpr int kPageBits = 8;
  static constexpr size_t kPageSize = size_t(1) << kPageBits;
  static constexpr char32_t kLastCodePoint = 0x10FFFF;
  using Page = std::array<KinsokuClassMask, kPageSize>;

  // Code points by pages of 256: fPageOf[c >> 8] is the page of c, up to the last page any list
  // reaches; page 0 is all zeros and stands for every page that no list reaches.
  std::vector<uint16_t> fPageOf;
  std::vector<Page> fPages;
};
