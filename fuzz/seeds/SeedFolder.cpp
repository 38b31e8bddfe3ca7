/*
 * Empties and remakes a target's folder, then writes each seed as a whole file; a failure ends the
 * process with status 1.
 */
#include "SeedFolder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

SeedFolder::SeedFolder(const std::string& root, const std::string& target) : fPath(root + "/" + target) {
  std::error_code ec;
  std::filesystem::remove_all(fPath, ec);
  // The call also answers false for a folder that still exists, so a failed removal stops here.
  if (!std::filesystem::create_directories(fPath, ec)) SeedFailure("cannot make " + fPath + ": " + ec.message());
}

void SeedFolder::Write(const std::string& name, std::string_view bytes) const {
  std::ofstream out(PathOf(name), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  if (!out.flush()) SeedFailure("cannot write " + PathOf(name));
}

void SeedFailure(const std::string& what) {
  std::fprintf(stderr, "kedfuzzseeds: %s\n", what.c_str());
  std::exit(1);
}
