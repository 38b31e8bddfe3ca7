// The versions of the libraries that libked runs with (as loaded, not as built against), for the
// About window and for reports of problems.
#pragma once

#include <string>
#include <utility>
#include <vector>

// (name, version) of ICU, SQLite, FreeType and Fontconfig, in that order.
std::vector<std::pair<std::string, std::string>> LibraryVersions();
