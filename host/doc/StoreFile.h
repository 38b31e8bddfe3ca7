// Reading and writing store files: the SQLite files that hold a document or the defaults.
//
// SQLite works in memory only: writing builds the whole image there in one transaction and the
// store writes the bytes itself; reading reads the whole file and gives SQLite that copy. So the
// length of a path is limited only by the system, never by SQLite's file layer.
//
// Writing is atomic (see FileReplacement): the new file is made next to the target, flushed to
// the disk and renamed over the target, and the folder is flushed. A crash, a kill or a full disk
// at any moment leaves either the old file or the new one, never a mix; a failed save removes its
// new file and leaves the old one as it was.
//
// Reading trusts nothing: the file must be an SQLite database with the store's application ID,
// whole (its header's page count), intact (quick_check) and of a known format version; then every
// value is checked (types, UIDs, names, characters, lengths, what each row refers to). Any problem
// refuses the file, with a message that says what is wrong. Reading needs no write access and
// never changes the file or makes files beside it, so files on read-only media open as any other;
// saving to one fails then with a message that says why.
#pragma once

#include <string>
#include <vector>

#include "doc/KinsokuSetNameRule.h"
#include "doc/StoreImage.h"

struct StoreResult {
  bool fOK = true;
  // One sentence for the user, naming the file; empty when fOK.
  std::string fMessage;
  // For invalid contents: each problem found ("run 2 of story 5 names a missing set 12"), at most
  // kMaxProblems of them.
  std::vector<std::string> fProblems;
  explicit operator bool() const { return fOK; }
  // The message followed by the problems, one to a line.
  std::string Describe() const;
};

class StoreFile {
 public:
  // "KDOC": marks our files among SQLite databases (PRAGMA application_id).
  static constexpr int32 kApplicationID = 0x4B444F43;
  // The format this program writes; it reads every version from 1 up to this one.
  static constexpr int32 kFormatVersion = 1;

  // Bounds of what a file may hold (counted in characters).
  static constexpr size_t kMaxNameLength = KinsokuSetNameRule::kMaxLength;
  static constexpr size_t kMaxListLength = 1 << 16;
  static constexpr size_t kMaxStoryLength = 1 << 24;
  static constexpr size_t kMaxRecords = 1 << 20;
  static constexpr UID kMaxUID = 0x7FFFFFFF;
  static constexpr size_t kMaxProblems = 20;

  // Writes image to path (replacing the file there). The image must be valid (see Check).
  static StoreResult Write(const std::string& path, const StoreImage& image);
  // Reads the file at path into out (left as it was on failure). A file of the other kind (a
  // document where defaults are expected, or the reverse) is refused.
  static StoreResult Read(const std::string& path, StoreKind kind, StoreImage* out);
  // The checks that reading applies to the values, on an image: the problems found, empty when
  // valid.
  static std::vector<std::string> Check(const StoreImage& image);

  // Whether a name may be stored: KinsokuSetNameRule::AcceptsUTF8.
  static bool IsValidName(const std::string& utf8);
  // Whether a character may be stored in a list or a story: a Unicode scalar value other than U+0000.
  static bool IsValidChar(char32_t c);
};
