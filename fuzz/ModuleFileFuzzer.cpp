// The module reader on any bytes: the input is a module file whose resource section the host
// reads by its path (the ELF section headers, the name table, the section, then its records).
// A mutated section rarely keeps its checksum, so this target works mostly on the ELF file; the
// resource data target works on the records.
#include <cstddef>
#include <cstdint>

#include "FuzzFile.h"
#include "ResourceOutcome.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFile file;
  ResourceData out = UntouchedResources();
  std::string error;
  const bool ok = ReadModuleResources(file.Hold(data, size), &out, &error);
  RequireOutcome(ok, out, error);
  return 0;
}
