// What a store file may hold: the checks that an image passes before it is written and after it is
// read, so that no file this program writes is one it would refuse.
#pragma once

#include <string>
#include <vector>

#include "doc/KinsokuSetNameRule.h"
#include "doc/StoreImage.h"

class StoreCheck {
 public:
  // Bounds of what a file may hold (counted in characters).
  static constexpr size_t kMaxNameLength = KinsokuSetNameRule::kMaxLength;
  static constexpr size_t kMaxListLength = 1 << 16;
  static constexpr size_t kMaxStoryLength = 1 << 24;
  static constexpr size_t kMaxRecords = 1 << 20;
  static constexpr UID kMaxUID = 0x7FFFFFFF;

  // The problems of image's values (UIDs, names, characters, lengths, what each row refers to),
  // each in words ("run 2 of story 5 names a missing record 12"); empty when it may be stored.
  static std::vector<std::string> Problems(const StoreImage& image);

  // Whether a name may be stored: KinsokuSetNameRule::AcceptsUTF8.
  static bool IsValidName(const std::string& utf8);
  // Whether a character may be stored in a list or a story: a Unicode scalar value other than U+0000.
  static bool IsValidChar(char32_t c);
};
