// The documents opened or saved last, newest first, for File → Open Recent. They are kept in the
// settings, and so in the defaults file, under the keys "recent.0" to "recent.9".
//
// Choices of this host: a path is kept absolute and normalised; the same file comes once (the
// entry moves to the front); a path that the defaults file cannot hold (not UTF-8, or too long) is
// not kept. Entries whose file is gone stay until they are removed or cleared, since a removed
// medium may come back.
#pragma once

#include <string>
#include <vector>

class Settings;

namespace RecentDocuments {

constexpr int kMaxCount = 10;
constexpr const char* kKeyPrefix = "recent.";

std::vector<std::string> List(const Settings& settings);
void Add(Settings& settings, const std::string& path);
void Remove(Settings& settings, const std::string& path);
void Clear(Settings& settings);

}  // namespace RecentDocuments
