// The text engine's character tests: white space and the host's own control characters.
#include <gtest/gtest.h>

#include <set>

#include "UtilsBoss.h"

namespace {

// Checks two character predicates on single code points, including values above 0x10FFFF, which
// must give false and not fail. 0x2000B has the white-space code 0x000B in its low 16 bits, so
// narrowing the argument would show here.
TEST(UnicodeTests, WhiteSpaceIsTheUnicodeProperty) {
  const struct {
    UTF32TextChar fChar;
    bool fWhite;
  } cases[] = {
      {U' ', true},      {U'\t', true},      {U'\n', true},      {0x000B, true},     {0x000C, true},
      {U'\r', true},     {0x0085, true},     {0x00A0, true},     {0x1680, true},     {0x2000, true},
      {0x200A, true},    {0x2028, true},     {0x2029, true},     {0x202F, true},     {0x205F, true},
      {0x3000, true},    {0x0000, false},    {0x0003, false},    {0x001A, false},    {0x001F, false},
      {U'a', false},     {U'あ', false},     {U'、', false},     {0x200B, false},    {0x180E, false},
      {0xFEFF, false},   {0xFFFF, false},    {0x2000B, false},   {0x10FFFF, false},  {0x110000, false},
      {0xFFFFFFFF, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(UnicodeClass::IsWhiteSpace(c.fChar), c.fWhite ? kTrue : kFalse) << "U+" << std::hex << uint32(c.fChar);
}

TEST(UnicodeTests, SpecialCharactersAreTheDocumentedList) {
  const std::set<UTF32TextChar> listed = {0x03, 0x07, 0x08, 0x09, 0x0A, 0x0D, 0x18, 0x19, 0x1A};
  // Covers all of the first 256 codes, so a character wrongly added fails as surely as one left
  // out.
  for (UTF32TextChar c = 0; c < 0x100; ++c)
    EXPECT_EQ(TextChar::IsVornSpecificChar(c), listed.count(c) ? kTrue : kFalse) << "U+" << std::hex << uint32(c);
  // 0x1000A ends in 0x000A, which is listed: a test of the low 16 bits alone would accept it.
  for (UTF32TextChar c : {0x7FU, 0x85U, 0x2028U, 0xFEFFU, 0xFFFCU, 0x1000AU, 0xFFFFFFFFU})
    EXPECT_EQ(TextChar::IsVornSpecificChar(c), kFalse) << "U+" << std::hex << uint32(c);
}

}  // namespace
