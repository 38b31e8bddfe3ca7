// Where the defaults file lives, and which settings it may hold. The defaults file is a store file
// of the same kind as a document (see doc/StoreFile.h) whose table "setting" holds the settings, so
// that settings and default sets are saved together, atomically.
#pragma once

#include <string>

#include "runtime/Settings.h"

class SettingsFile {
 public:
  static constexpr const char* kFolderName = "kinsoku-editor";
  static constexpr const char* kFileName = "defaults.kdoc";
  // Environment variable naming the configuration folder itself (tests and scripted sessions use it
  // to keep away from the user's own defaults).
  static constexpr const char* kConfigDirVariable = "KED_CONFIG_DIR";
  // Bounds of what a file may hold; longer keys or values are refused on reading and on writing.
  static constexpr size_t kMaxKeyBytes = 128;
  static constexpr size_t kMaxValueBytes = 4096;

  // The folder of the defaults file, first of: the override (a program option), $KED_CONFIG_DIR,
  // $XDG_CONFIG_HOME/kinsoku-editor (only when absolute), $HOME/.config/kinsoku-editor. Empty when
  // none of them can be found.
  static std::string ConfigDirectory();
  static std::string DefaultsPath();
  // The program's --config option; an empty text removes the override.
  static void SetDirectoryOverride(const std::string& dir);

  // Creates the folder (and its parents) with mode 0700 where missing; answers false with a message.
  static bool MakeDirectory(const std::string& dir, std::string* error);

  // Whether a key is one that a file may hold: 1 to kMaxKeyBytes of ASCII letters, digits, '.', '-'
  // and '_'.
  static bool IsValidKey(const std::string& key);

  // Whether a value may be stored: at most kMaxValueBytes of valid UTF-8 without U+0000.
  static bool IsValidValue(const std::string& value);
  // The values that a file can hold; each one left out is reported through the assertion channel
  // (the host's own keys are all valid, so a bad one is a fault of the code that set it).
  static Settings::Map Storable(const Settings::Map& values);
};
