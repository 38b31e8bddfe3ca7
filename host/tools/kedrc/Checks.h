// Checks that concern the file as a whole, after parsing: there is a plugin statement, every string
// table has the same keys, and every label, drop-down item and menu text is a key of the tables.
#pragma once

#include <string>

#include "Parser.h"

namespace kedrc {

// Throws CompileError at the first fault (file: the .kres file, for faults of no single line).
void CheckResources(const ParsedResources& parsed, const std::string& file);

}  // namespace kedrc
