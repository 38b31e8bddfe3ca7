// The byte form of a record's state: what undo steps keep and what document storage writes.
// Little-endian integers; strings as a length and UTF-32 code points, so that nothing is lost.
#pragma once

#include <string>
#include <string_view>

#include "KedTypes.h"

class RecordWriter {
 public:
  void U32(uint32 v) {
    for (int i = 0; i < 4; ++i) fBytes.push_back(char((v >> (8 * i)) & 0xFF));
  }
  void I32(int32 v) { U32(uint32(v)); }
  void Bool(bool v) { fBytes.push_back(v ? 1 : 0); }
  void Chars(std::u32string_view s) {
    U32(uint32(s.size()));
    for (char32_t c : s) U32(uint32(c));
  }
  void Bytes(std::string_view b) {
    U32(uint32(b.size()));
    fBytes.append(b);
  }
  const std::string& Result() const { return fBytes; }
  std::string Take() { return std::move(fBytes); }

 private:
  std::string fBytes;
};

// Reads what RecordWriter wrote. A read past the end or a length larger than what is left makes
// the reader fail: it answers zeros and empties from then on and Ok() is false.
class RecordReader {
 public:
  explicit RecordReader(std::string_view bytes) : fBytes(bytes) {}
  uint32 U32() {
    if (!Need(4)) return 0;
    uint32 v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32(uint8_t(fBytes[fPos + size_t(i)])) << (8 * i);
    fPos += 4;
    return v;
  }
  int32 I32() { return int32(U32()); }
  bool Bool() {
    if (!Need(1)) return false;
    return fBytes[fPos++] != 0;
  }
  std::u32string Chars() {
    uint32 n = U32();
    if (!Need(size_t(n) * 4)) return {};
    std::u32string s;
    s.reserve(n);
    for (uint32 i = 0; i < n; ++i) s.push_back(char32_t(U32()));
    return s;
  }
  std::string Bytes() {
    uint32 n = U32();
    if (!Need(n)) return {};
    std::string b(fBytes.substr(fPos, n));
    fPos += n;
    return b;
  }
  bool Ok() const { return fOk; }
  bool AtEnd() const { return fPos >= fBytes.size(); }

 private:
  bool Need(size_t n) {
    if (!fOk || fBytes.size() - fPos < n) {
      fOk = false;
      return false;
    }
    return true;
  }
  std::string_view fBytes;
  size_t fPos = 0;
  bool fOk = true;
};
