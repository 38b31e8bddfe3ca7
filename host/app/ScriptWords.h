// How the script driver reads the words of a line: whole numbers, coordinates and UTF-8 text.
// Each reader refuses what it cannot mean, so that bad input stops the script at its line
// instead of becoming another number, a replacement character or a shorter file name.
#pragma once

#include <cstddef>
#include <string_view>

#include "KedTypes.h"

enum class WholeWord { kNotANumber, kOutOfRange, kNumber };

// A whole number: decimal digits after an optional '-', or hexadecimal digits after "0x" (or
// "0X"). kNotANumber for anything else, trailing characters included ("12px", "0x-5", "+3");
// kOutOfRange for a number beyond int32. *value is set only for kNumber.
WholeWord ReadWhole(std::string_view word, int32* value);

// A coordinate: a decimal number, possibly with a fraction and an exponent. False for anything
// else, and for "nan", "inf" and numbers too large for a double: a point is somewhere.
bool ReadCoordinate(std::string_view word, double* value);

// The offset of the first byte of text that is no part of well-formed UTF-8 (a stray
// continuation byte, a truncated or overlong sequence, a surrogate, a code point above
// U+10FFFF); npos when there is none.
size_t InvalidUTF8At(std::string_view text);
