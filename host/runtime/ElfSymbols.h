// Whether a module exports a function, read from its file through its section headers (the dynamic
// symbol table and its names), without loading it: the loader runs no code of a file that is no
// plug-in. Nothing of the file is trusted; every offset, size and count is checked against it.
#pragma once

#include <string>

// True when path is a little-endian ELF64 file whose dynamic symbol table defines the function
// name as a global or weak symbol that others may use. Otherwise false with *why: "it is not an
// ELF file", "it has no dynamic symbol table", "it exports no function GetPlugIn", ….
bool ElfExportsFunction(const std::string& path, const std::string& name, std::string* why);
