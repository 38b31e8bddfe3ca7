// Reads one named section of an ELF64 file (a plug-in module) through its section headers, without
// loading or trusting the file: every offset, size and count is checked against the file's length.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Answers true with the section's bytes. On failure answers false and *error says what is wrong:
// the file cannot be read, is not a little-endian ELF64 file, is truncated, or has no such section.
bool ReadElfSection(const std::string& path, const std::string& sectionName, std::vector<uint8_t>* bytes,
                    std::string* error);
