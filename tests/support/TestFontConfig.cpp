/*
 * Makes fontconfig see generated fonts while the object lives. The constructor writes the fonts
 * and a configuration naming their folder, then points FONTCONFIG_FILE at it; the destructor
 * restores the variable and deletes the folder.
 */
#include "TestFontConfig.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "TestFont.h"

TestFontConfig::TestFontConfig(const std::vector<Font>& fonts, SystemFonts system)
    : fDir(std::filesystem::path(KED_BINARY_DIR) / "testdata" / ("fonts-" + std::to_string(getpid()))) {
  // Process IDs come round again, so a folder left by an earlier run is cleared first.
  std::filesystem::remove_all(fDir);
  std::filesystem::create_directories(fDir);
  for (size_t i = 0; i < fonts.size(); ++i)
    std::ofstream(FileOf(i), std::ios::binary | std::ios::trunc) << testfont::Build(fonts[i].fFamily, fonts[i].fChars);
  const char* previous = std::getenv("FONTCONFIG_FILE");
  // Kept as a string because the setenv below can invalidate the pointer from getenv.
  if (previous) fPrevious = previous;
  std::ofstream conf(fDir / "fonts.conf", std::ios::trunc);
  conf << "<?xml version=\"1.0\"?>\n<fontconfig>\n";
  if (system == SystemFonts::kIncluded)
    conf << "  <include ignore_missing=\"yes\">" << (previous ? previous : "/etc/fonts/fonts.conf") << "</include>\n";
  conf << "  <dir>" << fDir.string() << "</dir>\n  <cachedir>" << (fDir / "cache").string()
       << "</cachedir>\n</fontconfig>\n";
  // Flushes the configuration before the variable names it.
  conf.close();
  setenv("FONTCONFIG_FILE", (fDir / "fonts.conf").c_str(), 1);
}

TestFontConfig::~TestFontConfig() {
  if (fPrevious)
    setenv("FONTCONFIG_FILE", fPrevious->c_str(), 1);
  else
    unsetenv("FONTCONFIG_FILE");
  std::error_code ignored;
  std::filesystem::remove_all(fDir, ignored);
}

std::filesystem::path TestFontConfig::FileOf(size_t i) const {
  return fDir / ("KedTestFont" + std::to_string(i) + ".ttf");
}
