// Where the program finds what comes with it: its plug-in modules and its data (the guide's
// pictures, Qt's translations).
//
// Choices of this host: an installed program finds them relative to its own file (the kernel's
// /proc/self/exe, links resolved), at the places of the installed layout (bin/kedhost beside
// lib/kinsoku-editor/plugins and share/kinsoku-editor), so that an installed tree works wherever
// it is put. A program of the build tree has no such folders beside it and takes the build's. The
// plug-in folder found either way is loaded with the loader's checks, as any other.
#pragma once

#include <string>

namespace ProgramFolders {

// The program's own file; empty when the system does not say.
std::string ProgramFile();
// The installed folder beside the program when it exists, else the build's when that exists, else
// the installed one (so that a message names where the modules belong).
std::string PluginFolder();
std::string DataFolder();

}  // namespace ProgramFolders
