// The binary form of a plug-in's resource data, shared by the resource compiler (kedrc) and the
// host's reader. Standard library only, so that the build-time compiler needs nothing of libked.
//
// Layout, all integers little-endian:
//   header   magic "KEDRSRC\0" (8 bytes), version (u32), payload length (u32), CRC-32 of the payload (u32)
//   payload  a list of fields, one per record
// A field is a tag (u16), a length (u32) and that many bytes. A record's bytes, and those of nested
// values (widgets, interface entries, string entries, properties), are field lists in turn, so a
// reader can bound every value by its enclosing field and name any field that is missing.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace kedrsrc {

inline constexpr char kMagic[8] = {'K', 'E', 'D', 'R', 'S', 'R', 'C', '\0'};
inline constexpr uint32_t kVersion = 1;
inline constexpr size_t kHeaderSize = 20;
inline constexpr size_t kFieldHeaderSize = 6;
// Deeper widget trees are refused: a dialog needs a handful of levels, and a bound keeps a hostile
// file from exhausting the reader's stack.
inline constexpr int kMaxWidgetDepth = 32;
// The section of an ELF module that holds the data.
inline constexpr const char* kSectionName = ".kedrsrc";

// Record kinds: the tags of the payload's top-level fields.
enum Record : uint16_t {
  kPluginRecord = 1,
  kClassRecord = 2,
  kViewRecord = 3,
  kMenuRecord = 4,
  kStringsRecord = 5,
};

// Fields of each record kind and of the nested values.
enum PluginField : uint16_t { kPluginID = 1, kPluginName = 2 };
enum ClassField : uint16_t { kClassID = 1, kClassParent = 2, kClassName = 3, kClassInterface = 4 };
enum InterfaceField : uint16_t { kInterfaceIID = 1, kInterfaceImpl = 2 };
enum ViewField : uint16_t { kViewID = 1, kViewType = 2, kViewRoot = 3 };
enum WidgetField : uint16_t {
  kWidgetClass = 1,
  kWidgetID = 2,
  kWidgetName = 3,
  kWidgetFrame = 4,  // four IEEE doubles: left, top, right, bottom
  kWidgetLabel = 5,
  kWidgetItem = 6,   // one per drop-down entry, in order
  kWidgetVisible = 7,
  kWidgetEnabled = 8,
  kWidgetProperty = 9,
  kWidgetChild = 10,  // one per child widget, in order
};
enum PairField : uint16_t { kPairKey = 1, kPairValue = 2 };  // properties and string entries
enum MenuField : uint16_t { kMenuAction = 1, kMenuComponent = 2, kMenuPath = 3, kMenuLabel = 4 };
enum StringsField : uint16_t { kStringsLocale = 1, kStringsEntry = 2 };

// CRC-32 (the reflected 0xEDB88320 polynomial of zip and PNG).
inline uint32_t Crc32(const uint8_t* data, size_t size) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

inline uint16_t GetU16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
inline uint32_t GetU32(const uint8_t* p) {
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
inline uint64_t GetU64(const uint8_t* p) { return uint64_t(GetU32(p)) | (uint64_t(GetU32(p + 4)) << 32); }
inline double GetF64(const uint8_t* p) {
  uint64_t bits = GetU64(p);
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

// Builds a field list. Nested values are written by building their own list and adding its bytes.
class FieldWriter {
 public:
  void Bytes(uint16_t tag, const void* data, size_t size) {
    PutU16(tag);
    PutU32(uint32_t(size));
    const auto* p = static_cast<const uint8_t*>(data);
    fOut.insert(fOut.end(), p, p + size);
  }
  void U32(uint16_t tag, uint32_t v) {
    uint8_t b[4];
    Le32(b, v);
    Bytes(tag, b, 4);
  }
  void Bool(uint16_t tag, bool v) {
    uint8_t b = v ? 1 : 0;
    Bytes(tag, &b, 1);
  }
  void String(uint16_t tag, const std::string& s) { Bytes(tag, s.data(), s.size()); }
  void Doubles(uint16_t tag, std::initializer_list<double> values) {
    std::vector<uint8_t> b;
    for (double d : values) {
      uint64_t bits;
      std::memcpy(&bits, &d, sizeof bits);
      uint8_t q[8];
      Le32(q, uint32_t(bits));
      Le32(q + 4, uint32_t(bits >> 32));
      b.insert(b.end(), q, q + 8);
    }
    Bytes(tag, b.data(), b.size());
  }
  void Nested(uint16_t tag, const FieldWriter& inner) { Bytes(tag, inner.fOut.data(), inner.fOut.size()); }
  const std::vector<uint8_t>& Data() const { return fOut; }

 private:
  static void Le32(uint8_t* b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[i] = uint8_t(v >> (8 * i));
  }
  void PutU16(uint16_t v) {
    fOut.push_back(uint8_t(v));
    fOut.push_back(uint8_t(v >> 8));
  }
  void PutU32(uint32_t v) {
    uint8_t b[4];
    Le32(b, v);
    fOut.insert(fOut.end(), b, b + 4);
  }
  std::vector<uint8_t> fOut;
};

// The complete blob: header and payload.
inline std::vector<uint8_t> Seal(const std::vector<uint8_t>& payload) {
  std::vector<uint8_t> out(kMagic, kMagic + 8);
  auto put32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
  };
  put32(kVersion);
  put32(uint32_t(payload.size()));
  put32(Crc32(payload.data(), payload.size()));
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}

}  // namespace kedrsrc
