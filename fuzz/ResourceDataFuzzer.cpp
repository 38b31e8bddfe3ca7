// The resource-section decoder on any bytes: the input is a section's contents (header, payload
// length, checksum, records). Where the input's checksum is wrong, the decoder also gets a copy
// with the right one, so that mutations of the records reach the record readers instead of
// stopping at the checksum.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ResourceOutcome.h"
#include "runtime/ResourceFormat.h"

namespace {

void Decode(const uint8_t* data, size_t size) {
  ResourceData out = UntouchedResources();
  std::string error;
  const bool ok = DecodeResourceData(data, size, &out, &error);
  RequireOutcome(ok, out, error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kedrsrc;
  Decode(data, size);
  if (size < kHeaderSize) return 0;
  const uint32_t length = GetU32(data + 12);
  if (length > size - kHeaderSize) return 0;
  const uint32_t crc = Crc32(data + kHeaderSize, length);
  if (GetU32(data + 16) == crc) return 0;
  std::vector<uint8_t> repaired(data, data + size);
  for (int i = 0; i < 4; ++i) repaired[size_t(16 + i)] = uint8_t(crc >> (8 * i));
  Decode(repaired.data(), repaired.size());
  return 0;
}
