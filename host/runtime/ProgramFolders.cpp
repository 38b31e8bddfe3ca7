/*
 * Joins the directory of the running program, taken afresh from the /proc/self/exe link on each
 * call, with a relative path fixed at build time, and tests that the result is a folder before
 * turning to the build's own.
 */
#include "ProgramFolders.h"

#include <filesystem>
#include <system_error>

// The build gives KED_PLUGIN_DIR and KED_DATA_DIR (its own folders) and the installed ones
// relative to the program's folder.

namespace {

bool IsFolder(const std::string& path) {
  std::error_code ec;
  // With the error_code overload a path that cannot be examined counts as no folder instead of
  // throwing.
  return !path.empty() && std::filesystem::is_directory(path, ec);
}

std::string Pick(const char* fromProgram, const char* built) {
  const std::string program = ProgramFolders::ProgramFile();
  std::string installed;
  // For a program /opt/k/bin/kedhost and a relative path ../lib/p this gives /opt/k/lib/p;
  // lexically_normal edits the text only, so the folder need not exist.
  if (!program.empty())
    installed = (std::filesystem::path(program).parent_path() / fromProgram).lexically_normal().string();
  if (IsFolder(installed)) return installed;
  if (IsFolder(built)) return built;
  return installed.empty() ? std::string(built) : installed;
}

}  // namespace

std::string ProgramFolders::ProgramFile() {
  std::error_code ec;
  const std::filesystem::path file = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : file.string();
}

std::string ProgramFolders::PluginFolder() {
  return Pick(KED_PLUGINDIR_FROM_BINDIR, KED_PLUGIN_DIR);
}

std::string ProgramFolders::DataFolder() {
  return Pick(KED_DATADIR_FROM_BINDIR, KED_DATA_DIR);
}
