// Host utilities reached through the utility boss, and the character tests of the text engine.
#pragma once

#include "IKedUnknown.h"
#include "KedHostIDs.h"
#include "KedString.h"

class IKinsokuTableList;

// Kinsoku-table utilities.
class IKinsokuTableUtils : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IKINSOKUTABLEUTILS;
  // The object that owns the kinsoku tables now: the front document, or, with no document open,
  // the defaults' workspace. Counted; nil when neither is there.
  virtual IKedUnknown* QueryKinsokuTableOwner() const = 0;
  // Turns name into the proposed name of a new set: name as a copy of it is named in the
  // user-interface locale, "name copy", or "name copy 2", "name copy 3"… ("name のコピー 2" in
  // Japanese), the first that no table of list has. A nil list proposes the first.
  // translate: name is translated first when it is a key of the string tables.
  virtual void MakeNewTableName(IKinsokuTableList* list, KedString& name, bool16 translate) const = 0;
  // Whether a document can store name as a set's name: 1 to 255 characters, none of them a
  // control character (U+0000 to U+001F, U+007F to U+009F), a line or paragraph separator (U+2028,
  // U+2029), a surrogate code point or a value above U+10FFFF. The create command refuses every
  // other name. Whether a set has the name already is the list's lookup by name.
  virtual bool16 IsStorableTableName(const KedString& name) const = 0;
};

class ISelectionManager;

// Selection utilities.
class ISelectionUtils : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ISELECTIONUTILS;
  // The active selection (of the front document), counted; nil without a document.
  virtual IKedUnknown* QueryActiveSelection() const = 0;
};

// Character codes. Encoding values are the host's; 0 means characters as typed.
class ICharacterCodeUtils : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ICHARACTERCODEUTILS;
  // Selector index -> encoding (0 for the index of characters as typed, and for unknown indexes).
  virtual int32 EncodingForIndex(int32 index) const = 0;
  // One character from code text; 0 when the text is no valid code of the encoding.
  virtual UTF32TextChar CodeToChar(const KedString& code, int32 encoding) const = 0;
  // The code text of c; encoding 0: the character itself. Empty for the character 0, in every
  // encoding (it stands for no character). A character the encoding cannot show gives "-".
  virtual KedString CharToCode(UTF32TextChar c, int32 encoding) const = 0;
};

// Encoding values of the character-code service.
enum KedEncoding : int32 {
  kEncodingCharacters = 0,
  kEncodingUnicode = 1,     // hexadecimal code point, "U+" optional
  kEncodingShiftJIS = 2,    // hexadecimal, 2 bytes (1 for single-byte codes)
  kEncodingJIS = 3,         // hexadecimal JIS X 0208 row-cell as bytes 21..7E
  kEncodingKuten = 4,       // row-cell, "RR-CC" decimal (also RRCC)
  kEncodingEUCJP = 5,       // hexadecimal
  kEncodingGB18030 = 6,     // hexadecimal, GB 2312 and its extension
  kEncodingUTF32Label = 7,  // the code point as hexadecimal digits without prefix (labels above U+FFFF)
  kEncodingBig5 = 8,        // hexadecimal
  kEncodingKSX1001 = 9,     // hexadecimal (EUC-KR)
};

class KED_EXPORT UtilsBoss {
 public:
  // The utility interface T of the host, counted; nil when the host has no such utility.
  template <class T>
  static T* QueryUtils() {
    return static_cast<T*>(QueryUtilsInterface(T::kDefaultIID));
  }
  static IKedUnknown* QueryUtilsInterface(PMIID iid);
};

class KED_EXPORT UnicodeClass {
 public:
  // White space: the Unicode White_Space property.
  static bool16 IsWhiteSpace(UTF32TextChar c);
};

class KED_EXPORT TextChar {
 public:
  // The control characters that the host's text engine itself uses in text: U+0009 tab, U+000A
  // line feed (forced line break), U+000D carriage return (paragraph end), U+0003 (end of nested
  // style), U+0007 (indent to here), U+0008 (right-indent tab), U+0018 (page-number marker),
  // U+0019 (section marker) and U+001A (reserved for the text engine's own use).
  static bool16 IsVornSpecificChar(UTF32TextChar c);
};
