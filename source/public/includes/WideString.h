// The host's Unicode string: counts and indexes by character (code point), a character above U+FFFF being one.
#pragma once

#include <string>
#include <string_view>

#include "KedTypes.h"

// Holds text as one UTF-32 value per character, so counting, indexing and searching need no
// knowledge of encoded widths. UTF-8 enters through DecodeUTF8; GetUTF8 and GetUTF16 encode the
// whole text into a new string at each call. Values are stored unchecked, and the encoders replace
// those above U+10FFFF. The free functions below keep no state and work without a WideString.
class WideString {
 public:
  WideString() = default;
  explicit WideString(std::u32string chars) : fChars(std::move(chars)) {}
  // From UTF-8 text; malformed bytes become U+FFFD.
  explicit WideString(std::string_view utf8);
  // Implicit, so a literal can stand where a WideString is expected. utf8 must not be null, and
  // reading stops at its first NUL.
  WideString(const char* utf8) : WideString(std::string_view(utf8)) {}  // NOLINT: literals read naturally

  int32 CharCount() const { return int32(fChars.size()); }
  bool IsEmpty() const { return fChars.empty(); }
  // The index-th character; 0 when index is outside 0..CharCount()-1.
  UTF32TextChar GetChar(int32 index) const {
    // A stored U+0000 gives 0 too, so only CharCount() tells the end of the text for certain.
    return index >= 0 && index < CharCount() ? fChars[size_t(index)] : UTF32TextChar(0);
  }
  UTF32TextChar operator[](int32 index) const { return GetChar(index); }
  // Index of the first occurrence of c at or after from; -1 when absent.
  int32 IndexOf(UTF32TextChar c, int32 from = 0) const;
  bool Contains(UTF32TextChar c) const { return IndexOf(c) >= 0; }

  void Append(UTF32TextChar c) { fChars.push_back(c); }
  void Append(const WideString& s) { fChars += s.fChars; }
  // Removes up to count characters from position pos; out-of-range parts are ignored.
  void Remove(int32 pos, int32 count);
  void Clear() { fChars.clear(); }
  // Replaces the text by chars, in the storage the string has when it is large enough.
  void Assign(std::u32string_view chars) { fChars.assign(chars); }

  // The reference lives only as long as this string and shows later changes to it.
  const std::u32string& Chars() const { return fChars; }
  std::u16string GetUTF16() const;
  std::string GetUTF8() const;

  friend bool operator==(const WideString& a, const WideString& b) { return a.fChars == b.fChars; }
  // Orders by code point value, not by the rules of a language.
  friend bool operator<(const WideString& a, const WideString& b) { return a.fChars < b.fChars; }

 private:
  std::u32string fChars;
};

// UTF-8 helpers shared by strings and the host.
std::u32string DecodeUTF8(std::string_view utf8);
std::string EncodeUTF8(std::u32string_view chars);
std::u16string EncodeUTF16(std::u32string_view chars);
std::u32string DecodeUTF16(std::u16string_view units);

inline WideString::WideString(std::string_view utf8) : fChars(DecodeUTF8(utf8)) {}

inline int32 WideString::IndexOf(UTF32TextChar c, int32 from) const {
  if (from < 0) from = 0;
  // A start past the end finds nothing and gives -1.
  auto pos = fChars.find(c, size_t(from));
  return pos == std::u32string::npos ? -1 : int32(pos);
}

inline void WideString::Remove(int32 pos, int32 count) {
  if (pos < 0 || count <= 0 || pos >= CharCount()) return;
  // erase stops at the end of the text, so count may reach beyond it.
  fChars.erase(size_t(pos), size_t(count));
}

inline std::u16string WideString::GetUTF16() const {
  return EncodeUTF16(fChars);
}
inline std::string WideString::GetUTF8() const {
  return EncodeUTF8(fChars);
}

inline std::u32string DecodeUTF8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    auto b = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start one,
    // such as a stray continuation byte.
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    bool ok = len > 0 && i + size_t(len) <= s.size();
    for (int k = 1; ok && k < len; ++k) {
      auto cb = static_cast<unsigned char>(s[i + size_t(k)]);
      if ((cb & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (cb & 0x3F);
    }
    // Refuses overlong forms, values above U+10FFFF and surrogates. C0 AF decodes to 0x2F, which
    // needs one byte, so it is refused.
    if (ok && ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
               (cp >= 0xD800 && cp <= 0xDFFF)))
      ok = false;
    if (!ok) {
      out.push_back(U'\uFFFD');
      // Skips one byte only, so that a valid character right after the bad byte is still read. C0
      // AF thus gives two U+FFFD.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += size_t(len);
  }
  return out;
}

inline std::string EncodeUTF8(std::u32string_view chars) {
  std::string out;
  out.reserve(chars.size());
  for (char32_t c : chars) {
    // Surrogates and values above U+10FFFF have no UTF-8 form.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
      out.push_back(char(c));
    } else if (c < 0x800) {
      out.push_back(char(0xC0 | (c >> 6)));
      out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      // Three bytes carry 4, 6 and 6 bits: U+3042 becomes E3 81 82.
      out.push_back(char(0xE0 | (c >> 12)));
      out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(char(0x80 | (c & 0x3F)));
    } else {
      out.push_back(char(0xF0 | (c >> 18)));
      out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(char(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

inline std::u16string EncodeUTF16(std::u32string_view chars) {
  std::u16string out;
  out.reserve(chars.size());
  for (char32_t c : chars) {
    if (c >= 0x10000 && c <= 0x10FFFF) {
      // Leaves 20 bits, ten for each surrogate: U+2000B becomes 0x1000B, then D840 DC0B.
      c -= 0x10000;
      out.push_back(char16_t(0xD800 + (c >> 10)));
      out.push_back(char16_t(0xDC00 + (c & 0x3FF)));
    } else {
      out.push_back(char16_t(c > 0x10FFFF ? 0xFFFD : c));
    }
  }
  return out;
}

inline std::u32string DecodeUTF16(std::u16string_view units) {
  std::u32string out;
  out.reserve(units.size());
  for (size_t i = 0; i < units.size(); ++i) {
    char16_t u = units[i];
    // The bounds test comes before units[i + 1] is read, so a high surrogate at the end falls to
    // the else branch and becomes U+FFFD.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      out.push_back(0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(units[i + 1]) - 0xDC00));
      // Steps over the low surrogate, which would otherwise be read again as a lone one.
      ++i;
    } else {
      out.push_back(u >= 0xD800 && u <= 0xDFFF ? U'\uFFFD' : char32_t(u));
    }
  }
  return out;
}
