/*
 * Decides where the defaults file lies and which settings it can hold. DefaultsPath builds on
 * ConfigDirectory, and an empty string from either means that no folder could be found;
 * MakeDirectory turns that case into a message. Storable filters a whole map by the key and value
 * rules, which callers can also ask one at a time.
 */
#include "SettingsFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "KedAssert.h"
#include "runtime/StrictUTF8.h"

namespace {

std::string& Override() {
  static std::string dir;
  return dir;
}

// An unset variable and an empty one come out the same, so both fall through to the next choice.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

// Strict: a value that would not survive a round trip through the host's strings is refused.
bool IsValidUTF8(const std::string& s) {
  // NUL is well-formed UTF-8, so it needs a test of its own.
  return IsStrictUTF8(s) && s.find('\0') == std::string::npos;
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
  // Walks the path folder by folder: "/a/b" gives "/a" at pos 2 and "/a/b" at pos 4. Starting at 1
  // passes over a leading slash, which would give an empty part.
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
    // EEXIST is accepted since another process may make the folder between the stat and this call;
    // 0700 keeps new folders to their owner.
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

// An entry that fails is reported and left out, and the rest still go through.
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
