// The defaults kept in their file: the user's default kinsoku sets (the defaults' workspace of the
// Documents service) and the settings (the Settings service), read and written together.
//
// Choices of this host: nothing is read or written until the program asks (Load at start, so that
// sessions of tests never touch the user's folder); the first Load makes the folder and the file
// when there is none. A file that cannot be read is left as it is: the session goes on with a fresh
// workspace and the settings' built-in defaults, and Load's message says why.
#pragma once

#include <string>

#include "doc/StoreFile.h"
#include "runtime/Session.h"
#include "runtime/Settings.h"

class StoredDefaults : public SessionService {
 public:
  explicit StoredDefaults(Session& session) : fSession(session) {}

  // The file: the one SetPath gave, else SettingsFile::DefaultsPath().
  std::string Path() const;
  void SetPath(std::string path) { fPath = std::move(path); }

  // Reads the file into the workspace and the settings, or creates it from a fresh workspace and
  // the current settings when it does not exist.
  StoreResult Load();
  // Writes the workspace and the settings now.
  StoreResult Save();
  // Saves when the workspace was changed or the settings differ from what the file holds.
  StoreResult SaveIfChanged();
  bool IsLoaded() const { return fLoaded; }

 private:
  Session& fSession;
  std::string fPath;
  Settings::Map fStoredSettings;
  bool fLoaded = false;
};
