// What a character is called, so that a typesetter can tell apart characters that look alike (the
// dashes, the brackets): its code point as "U+XXXX" and its Unicode name, from ICU.
#pragma once

#include <string>

#include "KedTypes.h"

// "U+" and the code point in four to six capital hexadecimal digits ("U+2014", "U+20000").
std::string CodePointText(UTF32TextChar c);

// The character's Unicode name ("EM DASH", "LEFT WHITE PARENTHESIS", "CJK UNIFIED IDEOGRAPH-4E00"),
// its corrected name where Unicode corrected one (U+FE18); empty for a code point that has no name:
// control characters, private use, unassigned code points, surrogates, noncharacters.
std::string UnicodeName(UTF32TextChar c);

// Whether c lies in one of the private-use areas (a typesetter's own glyphs live there).
bool IsPrivateUse(UTF32TextChar c);
