#include <string_view>

#include "ElfImage.h"
#include "SeedFolder.h"
#include "Seeds.h"
#include "runtime/ElfSection.h"
#include "runtime/ResourceFormat.h"

namespace {

using Bytes = std::vector<uint8_t>;

std::string_view Text(const Bytes& b) {
  return {reinterpret_cast<const char*>(b.data()), b.size()};
}

// The top-level records of a section, each with its field header.
std::vector<Bytes> Records(const Bytes& section) {
  using namespace kedrsrc;
  std::vector<Bytes> out;
  const size_t end = kHeaderSize + GetU32(section.data() + 12);
  for (size_t at = kHeaderSize; at + kFieldHeaderSize <= end;) {
    const size_t next = at + kFieldHeaderSize + GetU32(section.data() + at + 2);
    if (next > end) break;
    out.emplace_back(section.begin() + long(at), section.begin() + long(next));
    at = next;
  }
  return out;
}

// A section of these records, cut short by cut bytes (its header announcing what is left).
Bytes Sealed(const std::vector<const Bytes*>& records, size_t cut = 0) {
  Bytes payload;
  for (const Bytes* r : records) payload.insert(payload.end(), r->begin(), r->end());
  payload.resize(payload.size() - cut);
  return kedrsrc::Seal(payload);
}

}  // namespace

void WriteResourceSeeds(const std::string& modulePath, const SeedFolder& modules, const SeedFolder& sections) {
  Bytes section;
  std::string error;
  if (!ReadElfSection(modulePath, kedrsrc::kSectionName, &section, &error)) SeedFailure(error);
  if (section.size() < kedrsrc::kHeaderSize) SeedFailure(modulePath + ": the resource section is too short");
  const std::vector<Bytes> records = Records(section);
  if (records.empty() || kedrsrc::GetU16(records[0].data()) != kedrsrc::kPluginRecord)
    SeedFailure(modulePath + ": the resource section does not start with the plug-in record");

  // The decoder: the section whole, cut, and as small sections of the plug-in record with one
  // record of every other kind, which mutate faster than the whole.
  sections.Write("section", Text(section));
  for (size_t cut : {size_t(12), kedrsrc::kHeaderSize, section.size() / 2, section.size() - 1})
    sections.Write("section-cut-" + std::to_string(cut), Text(Bytes(section.begin(), section.begin() + long(cut))));
  for (size_t i = 1; i < records.size(); ++i)
    sections.Write("record-" + std::to_string(i), Text(Sealed({&records[0], &records[i]})));
  const Bytes& middle = records[records.size() / 2];
  sections.Write("record-cut", Text(Sealed({&records[0], &middle}, middle.size() / 2)));

  // The module reader: the section in a small ELF file, with its section count in the header or
  // in section 0, and that file cut in the section headers and in the data.
  const std::string module = ElfImage(kedrsrc::kSectionName, section);
  modules.Write("module.so", module);
  modules.Write("module-extended-index.so", ElfImage(kedrsrc::kSectionName, section, true));
  modules.Write("module-plugin-record.so", ElfImage(kedrsrc::kSectionName, Sealed({&records[0]})));
  for (size_t cut : {size_t(64), module.size() - 100, module.size() / 2})
    modules.Write("module-cut-" + std::to_string(cut), std::string_view(module).substr(0, cut));
}
