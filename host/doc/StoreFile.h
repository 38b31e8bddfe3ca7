// Reading and writing store files: the SQLite files that hold a document or the defaults. This is
// where the three parts meet: the checks of what a file may hold (StoreCheck), its tables
// (StoreSchema), and the files themselves (FileReplacement, FileForReading).
//
// Writing is atomic: the new file is made next to the target, flushed to the disk and renamed over
// the target, and the folder is flushed. A crash, a kill or a full disk at any moment leaves either
// the old file or the new one, never a mix; a failed save removes its new file and leaves the old
// one as it was.
//
// Reading trusts nothing: the file must be an SQLite database with the store's application ID,
// whole (its header's page count), intact (quick_check) and of a known format version; then every
// value is checked. Any problem refuses the file, with a message that says what is wrong. Reading
// needs no write access and never changes the file or makes files beside it, so files on read-only
// media open as any other; saving to one fails then with a message that says why.
#pragma once

#include <string>

#include "doc/StoreImage.h"
#include "doc/StoreResult.h"

class StoreFile {
 public:
  // Writes image to path (replacing the file there). An image that fails StoreCheck is refused.
  static StoreResult Write(const std::string& path, const StoreImage& image);
  // Reads the file at path into out (left as it was on failure). A file of the other kind (a
  // document where defaults are expected, or the reverse) is refused.
  static StoreResult Read(const std::string& path, StoreKind kind, StoreImage* out);
};
