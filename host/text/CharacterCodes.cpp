// Character codes through ICU converters, and the character-code service on the utility boss.
#include "CharacterCodes.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>

#include <cstdio>
#include <memory>
#include <optional>

#include "runtime/Boss.h"
#include "runtime/Session.h"

namespace {

using Bytes = std::string;

// ---- ICU ----

struct ConverterCloser {
  void operator()(UConverter* c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// A converter that stops at the first byte or character it cannot map instead of substituting.
// (Opening "Shift_JIS" warns of an ambiguous alias; a warning is no failure.)
Converter OpenStrict(const char* name) {
  UErrorCode err = U_ZERO_ERROR;
  Converter conv(ucnv_open(name, &err));
  if (U_FAILURE(err) || !conv) return nullptr;
  // Clears any warning that ucnv_open left, so that the check below judges only the two callback
  // calls.
  err = U_ZERO_ERROR;
  ucnv_setToUCallBack(conv.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &err);
  ucnv_setFromUCallBack(conv.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &err);
  if (U_FAILURE(err)) return nullptr;
  return conv;
}

// Yields nothing when the converter cannot be opened or when any byte fails to map, so a caller
// sees a failure and not a substitute character.
std::optional<std::u32string> Decode(const char* converter, const Bytes& bytes) {
  Converter conv = OpenStrict(converter);
  if (!conv) return std::nullopt;
  // Room for two UTF-16 units per byte and four more: the two bytes 82 A0 get a buffer of 8. An
  // output that still did not fit would come back from ICU as an error and so as no result.
  std::u16string out(bytes.size() * 2 + 4, u'\0');
  UErrorCode err = U_ZERO_ERROR;
  int32_t n = ucnv_toUChars(conv.get(), reinterpret_cast<UChar*>(out.data()), int32_t(out.size()), bytes.data(),
                            int32_t(bytes.size()), &err);
  if (U_FAILURE(err) || n < 0 || size_t(n) > out.size()) return std::nullopt;
  // Cuts the buffer to the n units written; the zeros left behind them would otherwise decode as
  // extra U+0000 characters.
  out.resize(size_t(n));
  return DecodeUTF16(out);
}

// The result may hold more than the character's own bytes: ISO-2022-JP wraps them in escape
// sequences, so U+3042 comes back as 1B 24 42 24 22 1B 28 42, which JISBytesOf has to strip.
std::optional<Bytes> Encode(const char* converter, UTF32TextChar c) {
  Converter conv = OpenStrict(converter);
  if (!conv) return std::nullopt;
  std::u16string in = EncodeUTF16(std::u32string(1, c));
  char buf[32];
  UErrorCode err = U_ZERO_ERROR;
  int32_t n = ucnv_fromUChars(conv.get(), buf, int32_t(sizeof buf), reinterpret_cast<const UChar*>(in.data()),
                              int32_t(in.size()), &err);
  // An empty output counts as a failure too, so a result holds at least one byte.
  if (U_FAILURE(err) || n <= 0 || size_t(n) > sizeof buf) return std::nullopt;
  return Bytes(buf, size_t(n));
}

// Null means that the encoding has no byte form; EncodedCode tests for it before it opens a
// converter.
const char* ConverterName(int32 encoding) {
  switch (encoding) {
    case kEncodingShiftJIS:
      return "Shift_JIS";
    case kEncodingJIS:
      return "ISO-2022-JP";
    case kEncodingKuten:  // row-cell is read through EUC-JP's bytes
    case kEncodingEUCJP:
      return "EUC-JP";
    case kEncodingGB18030:
      return "GB18030";
    case kEncodingBig5:
      return "Big5";
    case kEncodingKSX1001:
      return "EUC-KR";
    default:
      return nullptr;
  }
}

// ---- Code text ----

bool IsValidCodePoint(UTF32TextChar c) {
  return c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
}

// The text without surrounding white space, fullwidth ASCII forms folded to ASCII.
std::u32string Normalize(std::u32string_view code) {
  size_t b = 0, e = code.size();
  while (b < e && UnicodeClass::IsWhiteSpace(code[b])) ++b;
  while (e > b && UnicodeClass::IsWhiteSpace(code[e - 1])) --e;
  std::u32string s(code.substr(b, e - b));
  // The fullwidth forms lie 0xFEE0 above their ASCII partners: U+FF21 becomes U+0041 "A", and
  // U+FF0D becomes the "-" that KutenBytes looks for.
  for (auto& c : s)
    if (c >= 0xFF01 && c <= 0xFF5E) c -= 0xFEE0;
  return s;
}

// Only s is folded to upper case, so prefix must be given in upper case; a lower-case letter in it
// would never match.
bool StartsWithFold(std::u32string_view s, std::u32string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char32_t c = s[i];
    if (c >= U'a' && c <= U'z') c -= 0x20;
    if (c != prefix[i]) return false;
  }
  return true;
}

// Hexadecimal value of at most maxDigits significant digits (leading zeros are free).
std::optional<uint32> ParseHex(std::u32string_view s, bool allowUPlus, int maxDigits) {
  // Both prefixes are two characters long and only one is taken off: "U+0x41" leaves "0x41", whose
  // "x" is then refused. A bare "0x" leaves nothing and is refused below.
  if (StartsWithFold(s, U"0X") || (allowUPlus && StartsWithFold(s, U"U+"))) s.remove_prefix(2);
  if (s.empty()) return std::nullopt;
  uint32 value = 0;
  int significant = 0;
  for (char32_t c : s) {
    uint32 d;
    if (c >= U'0' && c <= U'9')
      d = c - U'0';
    else if (c >= U'A' && c <= U'F')
      d = c - U'A' + 10;
    else if (c >= U'a' && c <= U'f')
      d = c - U'a' + 10;
    else
      return std::nullopt;
    // Counting starts at the first digit that is not zero, so "0041" has two significant digits.
    if (significant > 0 || d != 0) ++significant;
    // Tested before the digit is added. Callers pass at most 8, so value never outgrows its 32
    // bits; a larger limit would let it overflow.
    if (significant > maxDigits) return std::nullopt;
    value = value * 16 + d;
  }
  return value;
}

// The bytes of a hexadecimal value, as few as hold it.
Bytes BytesOf(uint32 value) {
  Bytes out;
  // The body runs once even for 0, which gives the single byte 00. Low bytes come first and each
  // later one is put in front: 0x82A0 yields A0, then 82 A0.
  do {
    out.insert(out.begin(), char(value & 0xFF));
    value >>= 8;
  } while (value != 0);
  return out;
}

std::u32string HexOf(const Bytes& bytes) {
  std::u32string out;
  char buf[4];
  // Reading the bytes as unsigned keeps 0x82 from being sign-extended and printed as FFFFFF82,
  // which would be cut to "FF".
  for (unsigned char b : bytes) {
    std::snprintf(buf, sizeof buf, "%02X", b);
    out += char32_t(buf[0]);
    out += char32_t(buf[1]);
  }
  return out;
}

std::u32string Ascii(const char* s) {
  std::u32string out;
  for (; *s; ++s) out += char32_t(static_cast<unsigned char>(*s));
  return out;
}

// Decimal 1..94, one or two digits.
std::optional<int> ParseRowOrCell(std::u32string_view s) {
  if (s.empty() || s.size() > 2) return std::nullopt;
  int v = 0;
  for (char32_t c : s) {
    if (c < U'0' || c > U'9') return std::nullopt;
    v = v * 10 + int(c - U'0');
  }
  if (v < 1 || v > 94) return std::nullopt;
  return v;
}

// "RR-CC", "R-C" or "RRCC"/"RCC" -> the EUC-JP bytes of the row and cell.
std::optional<Bytes> KutenBytes(std::u32string_view s) {
  std::optional<int> row, cell;
  // Without a dash the cell is the last two digits and the row is what precedes them: "402" and
  // "0402" both give row 4, cell 2. At any other length row and cell stay unset and the text is
  // refused.
  size_t dash = s.find(U'-');
  if (dash != std::u32string_view::npos) {
    row = ParseRowOrCell(s.substr(0, dash));
    cell = ParseRowOrCell(s.substr(dash + 1));
  } else if (s.size() == 3 || s.size() == 4) {
    row = ParseRowOrCell(s.substr(0, s.size() - 2));
    cell = ParseRowOrCell(s.substr(s.size() - 2));
  }
  if (!row || !cell) return std::nullopt;
  // EUC-JP stores row and cell with 0xA0 added: row 4, cell 2 becomes A4 A2. The range 1 to 94
  // keeps both bytes within A1 to FE.
  return Bytes{char(0xA0 + *row), char(0xA0 + *cell)};
}

// ISO-2022-JP output of one character -> its JIS bytes: one ASCII byte, or two JIS X 0208 bytes.
// Other character sets that the converter may switch to (JIS X 0201 Roman) have no JIS code here.
std::optional<Bytes> JISBytesOf(const Bytes& iso) {
  // ISO-2022-JP text starts in ASCII, so a letter arrives with no escape before it. For U+3042 the
  // first escape selects JIS X 0208, the bytes 24 22 are kept, and the closing escape returns to
  // ASCII without adding a byte.
  enum { kAscii, kJIS0208, kOther } set = kAscii;
  Bytes out;
  for (size_t i = 0; i < iso.size();) {
    if (iso[i] == '\x1B') {
      std::string_view rest(iso.data() + i + 1, iso.size() - i - 1);
      if (rest.substr(0, 2) == "$B" || rest.substr(0, 2) == "$@")
        set = kJIS0208;
      else if (rest.substr(0, 2) == "(B")
        set = kAscii;
      else
        set = kOther;
      // Skips the escape byte and the two after it. A longer sequence such as ESC $ ( D has set
      // kOther by now, so its leftover byte ends in a refusal.
      i += 3;
      continue;
    }
    if (set == kOther) return std::nullopt;
    out += iso[i];
    ++i;
    // In ASCII one byte is a whole character, so a second byte means that the output is not a
    // single code.
    if (set == kAscii && out.size() > 1) return std::nullopt;
  }
  if (out.size() == 1) return out;
  if (out.size() == 2 && set != kOther) return out;
  return std::nullopt;
}

std::u32string HexCodePoint(UTF32TextChar c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04X", unsigned(c));
  return Ascii(buf);
}

// Folds every failure into 0. The Shift_JIS code "4142", for example, decodes to the two
// characters "AB" and so gives 0.
UTF32TextChar OneChar(const std::optional<std::u32string>& s) {
  if (!s || s->size() != 1 || !IsValidCodePoint((*s)[0])) return 0;
  return (*s)[0];
}

std::u32string EncodedCode(UTF32TextChar c, int32 encoding) {
  const char* conv = ConverterName(encoding);
  if (!conv) return U"-";
  std::optional<Bytes> bytes = Encode(conv, c);
  if (!bytes) return U"-";
  switch (encoding) {
    case kEncodingJIS: {
      std::optional<Bytes> jis = JISBytesOf(*bytes);
      return jis ? HexOf(*jis) : U"-";
    }
    case kEncodingKuten: {
      // EUC-JP also has one-byte ASCII and three-byte codes; neither has a row and cell in this
      // notation.
      if (bytes->size() != 2) return U"-";
      auto b1 = static_cast<unsigned char>((*bytes)[0]), b2 = static_cast<unsigned char>((*bytes)[1]);
      // Turns away two-byte codes led by 8E, the halfwidth katakana, whose first byte is no row.
      if (b1 < 0xA1 || b1 > 0xFE || b2 < 0xA1 || b2 > 0xFE) return U"-";
      char buf[16];
      std::snprintf(buf, sizeof buf, "%02d-%02d", b1 - 0xA0, b2 - 0xA0);
      return Ascii(buf);
    }
    default:
      return HexOf(*bytes);
  }
}

}  // namespace

const std::vector<EncodingChoice>& EncodingChoices() {
  static const std::vector<EncodingChoice> choices = {
      {0, kEncodingCharacters, "kEncodingCharactersName"}, {1, kEncodingUnicode, "kEncodingUnicodeName"},
      {2, kEncodingShiftJIS, "kEncodingShiftJISName"},     {3, kEncodingJIS, "kEncodingJISName"},
      {4, kEncodingKuten, "kEncodingKutenName"},           {5, kEncodingEUCJP, "kEncodingEUCJPName"},
      {6, kEncodingGB18030, "kEncodingGB18030Name"},       {7, kEncodingBig5, "kEncodingBig5Name"},
      {8, kEncodingKSX1001, "kEncodingKSX1001Name"},
  };
  return choices;
}

int32 CharacterCodes::EncodingForIndex(int32 index) {
  for (const auto& choice : EncodingChoices())
    if (choice.fIndex == index) return choice.fEncoding;
  return kEncodingCharacters;
}

UTF32TextChar CharacterCodes::CodeToChar(std::u32string_view code, int32 encoding) {
  const std::u32string s = Normalize(code);
  switch (encoding) {
    case kEncodingUnicode:
    case kEncodingUTF32Label: {
      // Six digits are enough for 10FFFF; the check on the next line refuses larger values and
      // surrogates.
      std::optional<uint32> v = ParseHex(s, true, 6);
      return v && IsValidCodePoint(*v) ? UTF32TextChar(*v) : 0;
    }
    case kEncodingKuten: {
      std::optional<Bytes> bytes = KutenBytes(s);
      return bytes ? OneChar(Decode("EUC-JP", *bytes)) : 0;
    }
    case kEncodingJIS: {
      std::optional<uint32> v = ParseHex(s, false, 4);
      if (!v) return 0;
      // The converter starts in ASCII, so a single byte needs no escape around it.
      if (*v <= 0x7F) return OneChar(Decode("ISO-2022-JP", BytesOf(*v)));
      uint32 b1 = *v >> 8, b2 = *v & 0xFF;
      // Refuses values from 80 to 20FF as well, since their high byte is below 21.
      if (b1 < 0x21 || b1 > 0x7E || b2 < 0x21 || b2 > 0x7E) return 0;
      // The first escape switches the converter to JIS X 0208; without it the code 2422 would be
      // read as the two ASCII characters $ and a quotation mark. The last escape returns to ASCII.
      return OneChar(Decode("ISO-2022-JP", Bytes("\x1B$B") + char(b1) + char(b2) + "\x1B(B"));
    }
    case kEncodingShiftJIS:
    case kEncodingEUCJP:
    case kEncodingGB18030:
    case kEncodingBig5:
    case kEncodingKSX1001: {
      // Eight digits make four bytes, the length of the longest GB18030 codes.
      std::optional<uint32> v = ParseHex(s, false, 8);
      return v ? OneChar(Decode(ConverterName(encoding), BytesOf(*v))) : 0;
    }
    default:
      return 0;
  }
}

std::u32string CharacterCodes::CharToCode(UTF32TextChar c, int32 encoding) {
  if (c == 0) return std::u32string();
  // Stands before the validity check, so this encoding hands back even a surrogate value
  // unchanged.
  if (encoding == kEncodingCharacters) return std::u32string(1, c);
  if (!IsValidCodePoint(c)) return U"-";
  // Needs no reading back as the byte encodings do: ParseHex recovers the same number from these
  // digits.
  if (encoding == kEncodingUnicode || encoding == kEncodingUTF32Label) return HexCodePoint(c);
  std::u32string code = EncodedCode(c, encoding);
  // Some mappings are one-way (a character that encodes to a code that reads back as another):
  // showing such a code would make the field offer a different character than the one selected.
  if (code != U"-" && CodeToChar(code, encoding) != c) return U"-";
  return code;
}

namespace {

// ICharacterCodeUtils on kUtilsBoss.
class CharacterCodeUtils : public CKedPart<ICharacterCodeUtils> {
 public:
  using CKedPart::CKedPart;
  int32 EncodingForIndex(int32 index) const override { return CharacterCodes::EncodingForIndex(index); }
  UTF32TextChar CodeToChar(const KedString& code, int32 encoding) const override {
    return CharacterCodes::CodeToChar(code.Chars(), encoding);
  }
  KedString CharToCode(UTF32TextChar c, int32 encoding) const override {
    return KedString(WideString(CharacterCodes::CharToCode(c, encoding)));
  }
};

// The two calls are tied by the implementation ID: the factory is installed under it, and
// kUtilsBoss is extended with it.
HostRegistration gRegistration([](ClassTable& classes, ImplementationRegistry& registry) {
  registry.Install(HostFactory<CharacterCodeUtils>(kCharacterCodeUtilsImpl));
  classes.Extend(kUtilsBoss, IID_ICHARACTERCODEUTILS, kCharacterCodeUtilsImpl);
});

}  // namespace
