/*
 * Decides whether a module offers a function to others by reading its dynamic symbol table from
 * the file. It looks through the section headers for that table, follows its link to the string
 * table with the names, and tests the symbols one by one. The first dynamic symbol section settles
 * the answer, as each path after finding it returns.
 */
#include "ElfSymbols.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include "BinaryFile.h"
#include "ResourceFormat.h"

namespace {

using kedrsrc::GetU16;
using kedrsrc::GetU32;
using kedrsrc::GetU64;

// ELF64 constants, written out so that the reader depends on no system header.
constexpr size_t kElfHeaderSize = 64;
constexpr size_t kSectionHeaderSize = 64;
constexpr size_t kSymbolSize = 24;
constexpr uint32_t kDynamicSymbols = 11;   // SHT_DYNSYM
constexpr uint8_t kFunction = 2;           // STT_FUNC
constexpr uint8_t kGlobal = 1, kWeak = 2;  // STB_GLOBAL, STB_WEAK
// STV_DEFAULT and STV_PROTECTED; the values between, internal and hidden, keep a symbol within its
// module.
constexpr uint8_t kDefault = 0, kProtected = 3;

}  // namespace

bool ElfExportsFunction(const std::string& path, const std::string& name, std::string* why) {
  auto fail = [&](const std::string& reason) {
    *why = reason;
    return false;
  };
  BinaryFile file(path);
  if (file.OpenError()) return fail(std::string("it cannot be read (") + std::strerror(file.OpenError()) + ")");
  std::vector<uint8_t> header;
  if (!file.Read(0, kElfHeaderSize, &header) || std::memcmp(header.data(),
                                                            "\x7F"
                                                            "ELF",
                                                            4) != 0)
    return fail("it is not an ELF file");
  if (header[4] != 2 || header[5] != 1) return fail("it is not a little-endian 64-bit ELF file");
  const uint64_t shoff = GetU64(&header[0x28]);
  const uint16_t shentsize = GetU16(&header[0x3A]);
  uint64_t shnum = GetU16(&header[0x3C]);
  if (shoff == 0 || shentsize < kSectionHeaderSize) return fail("it has no dynamic symbol table");
  std::vector<uint8_t> first;
  if (!file.Read(shoff, kSectionHeaderSize, &first)) return fail("it is truncated");
  if (shnum == 0) shnum = GetU64(&first[32]);  // the count in section 0's size, when large
  std::vector<uint8_t> table;
  // With at most 2^20 headers of less than 2^16 bytes each, the product stays below 2^36 and
  // cannot overflow.
  if (shnum > (uint64_t(1) << 20) || !file.Read(shoff, shnum * shentsize, &table)) return fail("it is truncated");

  for (uint64_t i = 0; i < shnum; ++i) {
    const uint8_t* s = &table[size_t(i * shentsize)];
    if (GetU32(s + 4) != kDynamicSymbols) continue;
    const uint64_t offset = GetU64(s + 24), size = GetU64(s + 32);
    const uint32_t link = GetU32(s + 40);
    // The link is an index into the same header table, so it must be in range before the string
    // table's header is addressed.
    if (link >= shnum) return fail("its dynamic symbol table is damaged");
    const uint8_t* strings = &table[size_t(link * shentsize)];
    std::vector<uint8_t> symbols, names;
    if (!file.Read(offset, size, &symbols) || !file.Read(GetU64(strings + 24), GetU64(strings + 32), &names))
      return fail("it is truncated");
    // A partial symbol at the end is ignored: 50 bytes hold two symbols, at 0 and 24.
    for (size_t k = 0; k + kSymbolSize <= symbols.size(); k += kSymbolSize) {
      const uint8_t* sym = &symbols[k];
      const uint32_t at = GetU32(sym);
      const uint8_t info = sym[4], visibility = sym[5] & 3;
      const uint16_t section = GetU16(sym + 6);
      if (at >= names.size() || section == 0) continue;  // no name, or not defined here
      // The low four bits of info are the type and the high four the binding, so 0x12 is a global
      // function.
      if ((info & 0xF) != kFunction || ((info >> 4) != kGlobal && (info >> 4) != kWeak)) continue;
      if (visibility != kDefault && visibility != kProtected) continue;
      const size_t end = size_t(at) + name.size();
      // The bounds test comes first, so both the terminator and the compared bytes lie within the
      // names. Requiring the terminator at that place rejects longer names that only begin with
      // this one.
      if (end < names.size() && names[end] == 0 && std::memcmp(&names[at], name.data(), name.size()) == 0) return true;
    }
    return fail("it exports no function " + name);
  }
  return fail("it has no dynamic symbol table");
}
