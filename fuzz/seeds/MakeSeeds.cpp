// kedfuzzseeds OUT MODULE: writes the seed corpora of the fuzz targets into OUT, one folder per
// target, from the real host with the plug-in module MODULE loaded.
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "SeedFolder.h"
#include "Seeds.h"
#include "runtime/PluginLoader.h"
#include "runtime/Session.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: kedfuzzseeds OUT MODULE\n");
    return 2;
  }
  const std::string out = argv[1], module = argv[2];
  // The seeds hold the English texts, and the editor is found by its English menu path,
  // whatever the machine's locale.
  ::setenv("KED_LOCALE", "en_US", 1);
  Session::Options options;
  options.fPluginDir = std::filesystem::path(module).parent_path();
  Session session(options);
  for (const std::string& warning : session.Plugins().Warnings()) SeedFailure("plug-in loader: " + warning);

  WriteDocumentSeeds(session, SeedFolder(out, "document"));
  WriteResourceSeeds(module, SeedFolder(out, "module"), SeedFolder(out, "resources"));
  WriteCodeSeeds(session, SeedFolder(out, "codes"));
  WriteJsonSeeds(session, SeedFolder(out, "json"));
  WriteSetFileSeeds(session, SeedFolder(out, "setfile"));
  return 0;
}
