/*
 * Builds the file in memory as a zero-filled string: the ELF header, the contents, the name table,
 * then three section headers. Offsets come from the sizes first, and each part is then written in
 * place at its own.
 */
#include "ElfImage.h"

namespace {

// Writes value low byte first, so 62 in 2 bytes gives 3E 00; out must already reach past at +
// bytes.
void Put(std::string& out, size_t at, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out[at + size_t(i)] = char(uint8_t(value >> (8 * i)));
}

struct Section {
  uint32_t fName, fType;
  uint64_t fOffset, fSize;
  uint32_t fLink;
};

void PutSection(std::string& out, size_t at, const Section& s) {
  Put(out, at, s.fName, 4);
  Put(out, at + 4, s.fType, 4);
  Put(out, at + 24, s.fOffset, 8);
  Put(out, at + 32, s.fSize, 8);
  Put(out, at + 40, s.fLink, 4);
  Put(out, at + 48, 1, 8);  // alignment
}

}  // namespace

std::string ElfImage(const std::string& sectionName, const std::vector<uint8_t>& contents, bool extendedIndex) {
  constexpr size_t kHeader = 64, kSectionHeader = 64;
  constexpr uint32_t kProgBits = 1, kStrTab = 3;
  const std::string names = std::string(1, '\0') + sectionName + '\0' + ".shstrtab" + '\0';
  const size_t data = kHeader, table = data + contents.size(), headers = table + names.size();
  std::string out(headers + 3 * kSectionHeader, '\0');
  // The literal is split because \x would take the E as a further hex digit.
  out.replace(0, 4,
              "\x7F"
              "ELF");
  out[4] = 2;           // 64-bit
  out[5] = 1;           // little-endian
  out[6] = 1;           // version
  Put(out, 16, 3, 2);   // a shared object
  Put(out, 18, 62, 2);  // x86-64
  Put(out, 20, 1, 4);
  Put(out, 0x28, headers, 8);
  Put(out, 0x34, kHeader, 2);
  Put(out, 0x3A, kSectionHeader, 2);
  Put(out, 0x3C, extendedIndex ? 0 : 3, 2);
  Put(out, 0x3E, extendedIndex ? 0xFFFF : 2, 2);
  out.replace(data, contents.size(), reinterpret_cast<const char*>(contents.data()), contents.size());
  out.replace(table, names.size(), names);
  // In the extended form section 0 carries the count 3 as its size and the name table's index 2 as
  // its link.
  PutSection(out, headers, {0, 0, 0, extendedIndex ? 3u : 0u, extendedIndex ? 2u : 0u});
  PutSection(out, headers + kSectionHeader, {1, kProgBits, data, contents.size(), 0});
  // The second name starts after two zero bytes and the first name: a 4-letter name puts it at 2 +
  // 4 = 6.
  PutSection(out, headers + 2 * kSectionHeader, {uint32_t(2 + sectionName.size()), kStrTab, table, names.size(), 0});
  return out;
}
