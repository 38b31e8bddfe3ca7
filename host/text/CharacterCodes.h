// The host's character codes: the entries of the encoding selector, and the conversions between one
// character and its code text that ICharacterCodeUtils (on kUtilsBoss) offers the plug-in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "UtilsBoss.h"

// One entry of the main dialog's encoding selector.
struct EncodingChoice {
  int32 fIndex;           // position in the selector, 0 for the first entry
  int32 fEncoding;        // KedEncoding value that the position stands for
  std::string fLabelKey;  // translation key of the entry's text (the host's string tables)
};

// The selector's entries, in the order the main dialog's layout lists them:
//
//   index  encoding               label key                  code syntax
//   0      kEncodingCharacters    "kEncodingCharactersName"  the characters as typed
//   1      kEncodingUnicode       "kEncodingUnicodeName"     hex code point ("3042", "U+3042", "0x2000B")
//   2      kEncodingShiftJIS      "kEncodingShiftJISName"    hex bytes ("82A0"; "41" for one byte)
//   3      kEncodingJIS           "kEncodingJISName"         hex JIS X 0208 bytes 21..7E ("2422"; "41" ASCII)
//   4      kEncodingKuten         "kEncodingKutenName"       decimal row-cell ("04-02", "0402", "4-2")
//   5      kEncodingEUCJP         "kEncodingEUCJPName"       hex bytes ("A4A2", "8EB1", "8FB0A1")
//   6      kEncodingGB18030       "kEncodingGB18030Name"     hex bytes (2 or 4 bytes: "B0A1", "95328337")
//   7      kEncodingBig5          "kEncodingBig5Name"        hex bytes ("A440")
//   8      kEncodingKSX1001       "kEncodingKSX1001Name"     hex EUC-KR bytes ("B0A1")
//
// kEncodingUTF32Label (7) has no entry: it only names the code labels of the character tables.
const std::vector<EncodingChoice>& EncodingChoices();

// The conversions behind ICharacterCodeUtils.
//
// Code text may carry white space around it, lower- or upper-case hexadecimal digits, fullwidth
// digits and letters (as an input method types them) and a "0x" prefix; "U+" is taken by the two
// Unicode encodings only. Hexadecimal byte codes are read by value: "41" and "0041" are the one
// byte 0x41, "82A0" two bytes, "8FB0A1" three, "95328337" four.
class CharacterCodes {
 public:
  // The encoding of a selector index; 0 for index 0 and for every index without an entry.
  static int32 EncodingForIndex(int32 index);
  // The one character that code stands for in encoding. 0 when the text is no code of the encoding
  // (bad syntax, out of range, unmappable, a surrogate, or more than one character), and for
  // encoding 0 or an unknown encoding. Never fails otherwise.
  static UTF32TextChar CodeToChar(std::u32string_view code, int32 encoding);
  // The code text of c. Encoding 0: c itself. Unicode and the label encoding: at least four
  // upper-case hex digits ("3042", "2000B"). Byte encodings: upper-case hex bytes; kuten "RR-CC".
  // "-" when the encoding cannot show c, or when its code would not read back as c. Empty for the
  // character 0 in every encoding: it stands for no character (the end cell of a table), and a
  // code such as "0000" would read as a real one.
  static std::u32string CharToCode(UTF32TextChar c, int32 encoding);
};
