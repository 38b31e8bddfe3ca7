#include "SettingsFile.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "KedAssert.h"
#include "WideString.h"

namespace {

std::string& Override() {
  static std::string dir;
  return dir;
}

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

// Strict: a value that would not survive a round trip through the host's strings is refused.
bool IsValidUTF8(const std::string& s) {
  std::u32string chars = DecodeUTF8(s);
  return EncodeUTF8(chars) == s && s.find('\0') == std::string::npos;
}

}  // namespace

std::string SettingsFile::ConfigDirectory() {
  if (!Override().empty()) return Override();
  std::string dir = Env(kConfigDirVariable);
  if (!dir.empty()) return dir;
  // Relative XDG folders are invalid and are ignored, as the base-directory rules say.
  std::string xdg = Env("XDG_CONFIG_HOME");
  if (!xdg.empty() && xdg[0] == '/') return xdg + "/" + kFolderName;
  std::string home = Env("HOME");
  if (!home.empty()) return home + "/.config/" + kFolderName;
  return std::string();
}

std::string SettingsFile::DefaultsPath() {
  std::string dir = ConfigDirectory();
  return dir.empty() ? std::string() : dir + "/" + kFileName;
}

void SettingsFile::SetDirectoryOverride(const std::string& dir) {
  Override() = dir;
}

bool SettingsFile::MakeDirectory(const std::string& dir, std::string* error) {
  if (dir.empty()) {
    if (error) *error = "No configuration folder: neither XDG_CONFIG_HOME nor HOME is set.";
    return false;
  }
  for (size_t pos = 1; pos <= dir.size(); ++pos) {
    if (pos != dir.size() && dir[pos] != '/') continue;
    std::string part = dir.substr(0, pos);
    struct stat st {};
    if (::stat(part.c_str(), &st) == 0) {
      if (!S_ISDIR(st.st_mode)) {
        if (error) *error = "Cannot make the configuration folder \"" + dir + "\": \"" + part + "\" is not a folder.";
        return false;
      }
      continue;
    }
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
      if (error) *error = "Cannot make the configuration folder \"" + part + "\": " + std::strerror(errno) + ".";
      return false;
    }
  }
  return true;
}

bool SettingsFile::IsValidKey(const std::string& key) {
  if (key.empty() || key.size() > kMaxKeyBytes) return false;
  for (char c : key) {
    bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

bool SettingsFile::IsValidValue(const std::string& value) {
  return value.size() <= kMaxValueBytes && IsValidUTF8(value);
}

Settings::Map SettingsFile::Storable(const Settings::Map& values) {
  Settings::Map out;
  for (const auto& [key, value] : values) {
    if (IsValidKey(key) && IsValidValue(value))
      out.emplace(key, value);
    else
      KedReportAssertion(("the setting \"" + key + "\" cannot be stored").c_str(), "host/doc/SettingsFile", __LINE__);
  }
  return out;
}

const char* SettingsFile::TableSchema() {
  return "CREATE TABLE setting(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)";
}

int SettingsFile::WriteTable(sqlite3* db, const Settings::Map& values) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, "INSERT INTO setting(key, value) VALUES(?1, ?2)", -1, &st, nullptr);
  if (rc != SQLITE_OK) return rc;
  for (const auto& [key, value] : values) {
    // A value the reader would refuse is not written: the file stays readable as a whole.
    if (!IsValidKey(key) || !IsValidValue(value)) continue;
    sqlite3_bind_text(st, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, value.data(), int(value.size()), SQLITE_TRANSIENT);
    rc = sqlite3_step(st);
    if (rc != SQLITE_DONE) break;
    rc = SQLITE_OK;
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  return rc;
}

int SettingsFile::ReadTable(sqlite3* db, Settings::Map* values, std::vector<std::string>* problems) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT key, value FROM setting ORDER BY rowid", -1, &st, nullptr);
  if (rc != SQLITE_OK) return rc;
  int row = 0;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    ++row;
    auto text = [&](int col) {
      const void* p = sqlite3_column_blob(st, col);
      return p ? std::string(static_cast<const char*>(p), size_t(sqlite3_column_bytes(st, col))) : std::string();
    };
    if (sqlite3_column_type(st, 0) != SQLITE_TEXT || sqlite3_column_type(st, 1) != SQLITE_TEXT) {
      problems->push_back("setting " + std::to_string(row) + " is not text");
      continue;
    }
    std::string key = text(0);
    std::string value = text(1);
    if (!IsValidKey(key)) {
      problems->push_back("setting " + std::to_string(row) + " has an invalid key");
      continue;
    }
    if (!IsValidValue(value)) {
      problems->push_back("setting \"" + key + "\" has an invalid value");
      continue;
    }
    if (!values->emplace(std::move(key), std::move(value)).second)
      problems->push_back("setting " + std::to_string(row) + " repeats a key");
  }
  sqlite3_finalize(st);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}
