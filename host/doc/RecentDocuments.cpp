/*
 * Keeps the list as numbered settings, index 0 being the newest. Add and Remove work alike: List
 * reads the entries into a vector, the vector is changed, and Store writes it back from index 0,
 * so gaps close up.
 */
#include "doc/RecentDocuments.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "doc/SettingsFile.h"
#include "runtime/Settings.h"

namespace {

std::string Key(int index) {
  return RecentDocuments::kKeyPrefix + std::to_string(index);
}

std::string Normal(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  return (ec ? std::filesystem::path(path) : absolute).lexically_normal().string();
}

// The text comparison still matches a path whose file is gone, for which equivalent cannot answer
// true.
bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  return a == b || std::filesystem::equivalent(a, b, ec);
}

// Clearing first keeps a shorter list from leaving old entries behind it; of eleven paths the
// last, the oldest, is dropped.
void Store(Settings& settings, const std::vector<std::string>& paths) {
  RecentDocuments::Clear(settings);
  for (size_t i = 0; i < paths.size() && i < size_t(RecentDocuments::kMaxCount); ++i)
    settings.SetString(Key(int(i)), paths[i]);
}

}  // namespace

std::vector<std::string> RecentDocuments::List(const Settings& settings) {
  std::vector<std::string> paths;
  for (int i = 0; i < kMaxCount; ++i) {
    const std::string path = settings.GetString(Key(i));
    if (!path.empty()) paths.push_back(path);
  }
  return paths;
}

void RecentDocuments::Add(Settings& settings, const std::string& path) {
  if (path.empty()) return;
  const std::string normal = Normal(path);
  if (!SettingsFile::IsValidValue(normal)) return;
  std::vector<std::string> paths = List(settings);
  std::erase_if(paths, [&](const std::string& p) { return SameFile(p, normal); });
  paths.insert(paths.begin(), normal);
  Store(settings, paths);
}

void RecentDocuments::Remove(Settings& settings, const std::string& path) {
  std::vector<std::string> paths = List(settings);
  const std::string normal = Normal(path);
  // Compared as text only, so the file need not exist; the path as given also matches an entry
  // that was stored without being normalised.
  std::erase_if(paths, [&](const std::string& p) { return p == path || p == normal; });
  Store(settings, paths);
}

void RecentDocuments::Clear(Settings& settings) {
  for (int i = 0; i < kMaxCount; ++i) settings.Remove(Key(i));
}
