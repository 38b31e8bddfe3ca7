/*
 * Finds a section of an ELF file by name and copies out its bytes. The path leads from the file
 * header to the section headers, from there to the section name table, and then through the
 * sections until a name matches. The order matters, since each step relies on counts and offsets
 * that the one before has checked. The first section with the name decides the outcome, and
 * failures leave through one helper that puts the path before the reason.
 */
#include "ElfSection.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "BinaryFile.h"
#include "ResourceFormat.h"

namespace {

// ELF64 offsets and constants, written out so that the reader depends on no system header.
constexpr size_t kElfHeaderSize = 64;
// The least size accepted; a file may declare larger headers, so its own shentsize is the stride
// between them.
constexpr size_t kSectionHeaderSize = 64;
constexpr uint8_t kElfClass64 = 2;
constexpr uint8_t kElfDataLittle = 1;
constexpr uint32_t kSectionNoBits = 8;       // SHT_NOBITS: occupies no file space
constexpr uint16_t kExtendedIndex = 0xFFFF;  // SHN_XINDEX: the real index is in section 0

struct SectionHeader {
  uint32_t name;
  uint32_t type;
  uint64_t offset;
  uint64_t size;
  uint32_t link;
};

// Skips the 8-byte flags at 8 and address at 16, which are not needed here. At least 44 bytes must
// be readable at p.
SectionHeader ParseSectionHeader(const uint8_t* p) {
  using kedrsrc::GetU32;
  using kedrsrc::GetU64;
  return {GetU32(p), GetU32(p + 4), GetU64(p + 24), GetU64(p + 32), GetU32(p + 40)};
}

}  // namespace

bool ReadElfSection(const std::string& path, const std::string& sectionName, std::vector<uint8_t>* bytes,
                    std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = path + ": " + why;
    return false;
  };
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return fail("cannot open the file (it does not exist)");
  if (!std::filesystem::is_regular_file(path, ec)) return fail("not a regular file");
  BinaryFile file(path);
  if (file.OpenError()) return fail(std::string("cannot open the file (") + std::strerror(file.OpenError()) + ")");
  std::vector<uint8_t> header;
  if (file.Size() < kElfHeaderSize || !file.Read(0, kElfHeaderSize, &header) ||
      std::memcmp(header.data(),
                  "\x7F"
                  "ELF",
                  4) != 0)
    return fail("not an ELF file");
  if (header[4] != kElfClass64) return fail("not a 64-bit ELF file");
  if (header[5] != kElfDataLittle) return fail("not a little-endian ELF file");

  // Offsets in the ELF64 header: the section header table's position, the size of one header,
  // their count, and the index of the name table.
  uint64_t shoff = kedrsrc::GetU64(&header[0x28]);
  uint16_t shentsize = kedrsrc::GetU16(&header[0x3A]);
  uint64_t shnum = kedrsrc::GetU16(&header[0x3C]);
  uint32_t shstrndx = kedrsrc::GetU16(&header[0x3E]);
  if (shoff == 0) return fail("the file has no section headers");
  if (shentsize < kSectionHeaderSize) return fail("section header size " + std::to_string(shentsize) + " is too small");
  if (!file.Holds(shoff, shentsize)) return fail("truncated: the section headers lie beyond the end of the file");

  // Section 0 carries the real count and name-table index when they do not fit the ELF header.
  std::vector<uint8_t> first;
  if (!file.Read(shoff, kSectionHeaderSize, &first)) return fail("cannot read the section headers");
  SectionHeader zero = ParseSectionHeader(first.data());
  if (shnum == 0) shnum = zero.size;
  if (shstrndx == kExtendedIndex) shstrndx = zero.link;
  if (shnum == 0) return fail("the file has no section headers");
  // Dividing avoids an overflow that a huge count could cause in a product. With 1000 bytes left
  // and 64-byte headers, 15 fit and 16 are refused; the multiplication below is then within the
  // file's size.
  if (shnum > (file.Size() - shoff) / shentsize)
    return fail("truncated: " + std::to_string(shnum) + " section headers do not fit in the file");
  std::vector<uint8_t> table;
  if (!file.Read(shoff, shnum * shentsize, &table)) return fail("cannot read the section headers");
  auto section = [&](uint64_t i) { return ParseSectionHeader(&table[size_t(i * shentsize)]); };

  // Also keeps the section lookup below inside the table.
  if (shstrndx >= shnum) return fail("the section name table index " + std::to_string(shstrndx) + " is out of range");
  SectionHeader names = section(shstrndx);
  // A section without file data has an offset and size that describe no bytes to read, so it
  // cannot serve as the name table.
  if (names.type == kSectionNoBits || !file.Holds(names.offset, names.size))
    return fail("truncated: the section name table lies beyond the end of the file");
  std::vector<uint8_t> strtab;
  if (!file.Read(names.offset, names.size, &strtab)) return fail("cannot read the section name table");

  // Section 0 is the reserved entry, not a real section.
  for (uint64_t i = 1; i < shnum; ++i) {
    SectionHeader s = section(i);
    if (s.name >= strtab.size()) continue;
    // The search for the terminator is bounded by the table's end, as the last name may lack one.
    size_t len = strnlen(reinterpret_cast<const char*>(&strtab[s.name]), strtab.size() - s.name);
    if (s.name + len == strtab.size()) continue;  // unterminated name: not ours
    // Compares the whole name with exactly len bytes, so a name that merely begins the same does
    // not match.
    if (sectionName.compare(0, std::string::npos, reinterpret_cast<const char*>(&strtab[s.name]), len) != 0) continue;
    if (s.type == kSectionNoBits) return fail("section " + sectionName + " holds no data");
    if (!file.Holds(s.offset, s.size))
      return fail("truncated: section " + sectionName + " (" + std::to_string(s.size) + " bytes at offset " +
                  std::to_string(s.offset) + ") runs past the end of the file (" + std::to_string(file.Size()) +
                  " bytes)");
    if (!file.Read(s.offset, s.size, bytes)) return fail("cannot read section " + sectionName);
    return true;
  }
  return fail("no " + sectionName + " section (the module carries no resource data)");
}
