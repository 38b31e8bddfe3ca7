// The tables of a store file and the translation of a StoreImage into them and back. SQLite works
// on a copy in memory: writing builds the database there and answers its bytes; reading is given
// the bytes of the whole file. So no path reaches SQLite's file layer, which limits their length.
//
// Format version 1 (PRAGMA user_version; PRAGMA application_id marks our files):
//   meta(key, value)            "format" (integer), "kind" ("document" or "defaults"),
//                               "default_table" (a UID or 0), "measure" (a document's characters
//                               per line; a file without it is composed at 20, and programs that
//                               do not know it read the rest as before)
//   kinsoku_table(uid, position, name, built_in, list0, list1, list2, list3)
//   story(uid, position, text)
//   run(story, start_char, end_char, kinsoku_table)
//   selection(story, start_char, end_char)   at most one row
//   setting(key, value)                      only in the defaults file
// Texts are UTF-8; the UIDs only tie the rows of one file together.
#pragma once

#include <string>
#include <vector>

#include "doc/StoreImage.h"
#include "doc/StoreResult.h"

class StoreSchema {
 public:
  // "KDOC": marks our files among SQLite databases.
  static constexpr int32 kApplicationID = 0x4B444F43;
  // The format this program writes; it reads every version from 1 up to this one.
  static constexpr int32 kFormatVersion = 1;

  // The bytes of a database that holds image, which passed StoreCheck, built in one transaction.
  // False with *why, the reason in words ("there is not enough memory").
  static bool Write(const StoreImage& image, std::string* bytes, std::string* why);

  // Whether a file of size bytes that begins with header (its first 100 bytes, or all of a shorter
  // file) may be a store file of kind, before the whole file is read: a failure naming path says
  // why not (empty, no database, another program's, a damaged header, truncated).
  static StoreResult CheckHeader(const std::string& path, StoreKind kind, const std::string& header, uint64 size);
  // Reads the bytes of the whole file at path into *image (kind kind). A failure when they are
  // damaged, of another kind or of an unknown format; else success, with each row that could not
  // be read described in *problems. The values read are not checked yet: see StoreCheck.
  static StoreResult Read(const std::string& path, StoreKind kind, const std::string& bytes, StoreImage* image,
                          std::vector<std::string>* problems);
};
