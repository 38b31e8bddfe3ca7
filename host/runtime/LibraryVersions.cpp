/*
 * Collects version texts by asking the libraries themselves at run time.
 */
#include "LibraryVersions.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <sqlite3.h>
#include <unicode/uversion.h>

#include FT_FREETYPE_H

std::vector<std::pair<std::string, std::string>> LibraryVersions() {
  std::vector<std::pair<std::string, std::string>> versions;
  UVersionInfo icu;
  u_getVersion(icu);
  char icuText[U_MAX_VERSION_STRING_LENGTH];
  u_versionToString(icu, icuText);
  versions.emplace_back("ICU", icuText);
  versions.emplace_back("SQLite", sqlite3_libversion());
  FT_Library library = nullptr;
  // FreeType tells its version only through a library instance, so one is made and freed at once.
  // If that fails, the list goes without a FreeType entry.
  if (FT_Init_FreeType(&library) == 0) {
    FT_Int major = 0, minor = 0, patch = 0;
    FT_Library_Version(library, &major, &minor, &patch);
    FT_Done_FreeType(library);
    versions.emplace_back("FreeType",
                          std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch));
  }
  const int fc = FcGetVersion();  // major * 10000 + minor * 100 + revision
  // For example, 21301 gives 21301 / 10000 = 2, 213 % 100 = 13 and 21301 % 100 = 1, so "2.13.1".
  versions.emplace_back(
      "Fontconfig", std::to_string(fc / 10000) + "." + std::to_string(fc / 100 % 100) + "." + std::to_string(fc % 100));
  return versions;
}
