/*
 * Moves the defaults' workspace and the settings between the session's services and one file. Load
 * fills both services from the file, or goes through Save when there is none. Load and Save each
 * leave in fStoredSettings what the file now holds, and SaveIfChanged compares against it.
 */
#include "doc/StoredDefaults.h"

#include <sys/stat.h>

#include <cerrno>

#include "doc/DocumentStore.h"
#include "doc/Documents.h"
#include "doc/SettingsFile.h"

std::string StoredDefaults::Path() const {
  return fPath.empty() ? SettingsFile::DefaultsPath() : fPath;
}

StoreResult StoredDefaults::Load() {
  // Set before anything can fail: IsLoaded tells that a load was tried, not that it succeeded.
  fLoaded = true;
  Documents& documents = fSession.Service<Documents>();
  Settings& settings = fSession.Service<Settings>();
  const std::string path = Path();
  if (path.empty())
    return StoreResult::Failure(
        "The defaults cannot be kept: there is no configuration folder (neither XDG_CONFIG_HOME nor HOME is set).");
  struct stat st {};
  // Only ENOENT leads to a new file. Any other stat error goes on to OpenDefaults, so a file that
  // exists but cannot be examined is not overwritten here.
  if (::stat(path.c_str(), &st) != 0 && errno == ENOENT) {
    auto slash = path.rfind('/');
    std::string error;
    if (slash != std::string::npos && slash > 0 && !SettingsFile::MakeDirectory(path.substr(0, slash), &error))
      return StoreResult::Failure(error);
    return Save();
  }
  Settings::Map values;
  StoreResult result;
  std::unique_ptr<Workspace> workspace = DocumentStore::OpenDefaults(fSession, path, &values, &result);
  if (!workspace) return result;
  documents.SetDefaults(std::move(workspace));
  settings.ReplaceAll(values);
  // The move comes last because ReplaceAll still needs values.
  fStoredSettings = std::move(values);
  return result;
}

StoreResult StoredDefaults::Save() {
  Workspace& workspace = fSession.Service<Documents>().Defaults();
  const Settings::Map& values = fSession.Service<Settings>().Values();
  StoreResult result = DocumentStore::SaveDefaults(workspace, values, Path());
  // After a failed save the old copy stays, so changed settings still count as unsaved.
  if (result) fStoredSettings = values;
  return result;
}

StoreResult StoredDefaults::SaveIfChanged() {
  Documents& documents = fSession.Service<Documents>();
  Workspace* workspace = documents.FindDefaults();
  bool changed = (workspace && workspace->IsModified()) || fSession.Service<Settings>().Values() != fStoredSettings;
  return changed ? Save() : StoreResult();
}
