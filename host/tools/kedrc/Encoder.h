// Turns ResourceData into the blob of ResourceFormat.h: header, length, checksum and records.
#pragma once

#include <cstdint>
#include <vector>

#include "ResourceData.h"

namespace kedrc {

std::vector<uint8_t> Encode(const ResourceData& data);

}  // namespace kedrc
