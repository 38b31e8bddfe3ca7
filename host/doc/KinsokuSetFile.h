// The kinsoku set file: one set, its name and its four classes, as a small UTF-8 text that a
// person can read, diff, mail and edit, versioned by its first line. README.md ("Kinsoku set
// files") describes the format; in short:
//
//   kinsoku-set 1
//   # comment
//   name: Newspaper
//   cannot-begin: 、。」）
//   cannot-end: 「（
//   hanging: 、。
//   inseparable: —…
//
// A field is one line; blanks around a value are no part of it; "\\" is a backslash and "\u{HEX}"
// a character by its code. Reading refuses the whole file on any fault, and says on which line and
// what; nothing of a refused file is used. What reading accepts is a set that the editor could have
// made (KinsokuSetChecks), and writing such a set gives a file that reads back as the same set.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "doc/KinsokuSetValues.h"
#include "doc/StoreResult.h"

class KinsokuSetFile {
 public:
  static constexpr int kVersion = 1;
  // A file holds at most this much: the four largest classes, every character written as an
  // escape, with room for comments. A larger file is refused before it is read.
  static constexpr size_t kMaxBytes = size_t(4) << 20;
  static constexpr const char* kNameField = "name";
  // The fields of classes 0 to 3.
  static constexpr std::array<const char*, 4> kClassFields = {"cannot-begin", "cannot-end", "hanging", "inseparable"};

  // The set read from text: empty when it was read into *out; otherwise *out is left as it was and
  // each fault is named by its line ("line 4: …"), one to a line, the first StoreResult::kMaxProblems
  // of them and a last entry that counts the rest.
  static std::vector<std::string> Parse(std::string_view text, KinsokuSetValues* out);
  // The text of the file for set, which Parse reads back as set. For a set that Problems finds
  // nothing wrong with.
  static std::string Format(const KinsokuSetValues& set);
  // What keeps set from being written: its name or a class failing KinsokuSetChecks.
  static std::vector<std::string> Problems(const KinsokuSetValues& set);
  // Whether set may be written: a failure naming the set, with its Problems, when not.
  static StoreResult CheckForWriting(const KinsokuSetValues& set);

  // Reads the file at path (a regular file of at most kMaxBytes) into *out; on failure *out is
  // left as it was and the result names the file and says why.
  static StoreResult Read(const std::string& path, KinsokuSetValues* out);
  // Writes set to path, replacing a file there atomically (as the store saves). A set that
  // Problems finds fault with is refused, and nothing is written.
  static StoreResult Write(const std::string& path, const KinsokuSetValues& set);
};
