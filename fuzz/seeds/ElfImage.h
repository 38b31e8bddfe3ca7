// A small ELF64 file that holds one named section and its name table, as the module reader sees
// a module: the seeds of the module reader, without the megabytes of code of a real module.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// With extendedIndex, the header's section count and name-table index are left to section 0, as
// a linker does when they do not fit the header.
std::string ElfImage(const std::string& sectionName, const std::vector<uint8_t>& contents, bool extendedIndex = false);
