// Identifiers in messages: "0xC204".
#pragma once

#include <cstdio>
#include <string>

#include "KedTypes.h"

inline std::string HexID(uint32 id) {
  // Prefix, at most eight digits and terminator take 11 bytes.
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%X", unsigned(id));
  return buf;
}
