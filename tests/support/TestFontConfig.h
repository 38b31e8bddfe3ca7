// Fonts made for a test (TestFont: a square glyph for each character given), shown to fontconfig
// while the object lives. The font manager loads its own fontconfig configuration for each session
// on its first font query, so the fonts join through a configuration file (FONTCONFIG_FILE) that
// adds their folder, with or without the system's fonts: make the object before that query.
// fontconfig is the outside world here. The previous configuration comes back when the object goes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class TestFontConfig {
 public:
  struct Font {
    std::string fFamily;
    std::vector<uint16_t> fChars;  // ascending, each below U+FFFF
  };
  enum class SystemFonts { kIncluded, kLeftOut };

  TestFontConfig(const std::vector<Font>& fonts, SystemFonts system);
  ~TestFontConfig();
  TestFontConfig(const TestFontConfig&) = delete;
  TestFontConfig& operator=(const TestFontConfig&) = delete;

  // The file of the i-th font.
  std::filesystem::path FileOf(size_t i) const;

 private:
  std::filesystem::path fDir;  // of this process alone: tests run side by side
  std::optional<std::string> fPrevious;
};
