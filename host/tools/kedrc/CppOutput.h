// Writes the blob as a C++ file that places it in the ELF section .kedrsrc of the module that
// compiles it, so that the module file is its own resource file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kedrc {

std::string CppSource(const std::vector<uint8_t>& blob, const std::string& inputName);

}  // namespace kedrc
