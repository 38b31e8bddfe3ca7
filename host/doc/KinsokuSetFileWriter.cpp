// Writing kinsoku set files: characters as they are, except those a reader could not see or
// would read otherwise, which are written by their codes.
#include <unicode/uchar.h>

#include <cstdio>

#include "UtilsBoss.h"
#include "doc/FileReplacement.h"
#include "doc/KinsokuSetChecks.h"
#include "doc/KinsokuSetFile.h"

namespace {

constexpr const char* kHeader =
    "# A kinsoku set: its name and its four character classes, each on one line.\n"
    "# cannot-begin: may not begin a line; cannot-end: may not end a line;\n"
    "# hanging: may hang past the measure; inseparable: may not be broken apart.\n"
    "# Characters stand as they are; \\u{XXXX} is a character by its code, \\\\ a backslash.\n";

std::string Escape(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "\\u{%04X}", unsigned(c));
  return text;
}

// Characters that show nothing of their own where they stand: controls, format characters,
// private-use, unassigned and surrogate code points, line and paragraph separators.
bool ShowsNothing(char32_t c) {
  constexpr uint32_t kHidden =
      U_GC_CC_MASK | U_GC_CF_MASK | U_GC_CO_MASK | U_GC_CN_MASK | U_GC_CS_MASK | U_GC_ZL_MASK | U_GC_ZP_MASK;
  return (U_GET_GC_MASK(UChar32(c)) & kHidden) != 0;
}

// Marks combine with what comes before them.
bool IsMark(char32_t c) {
  return (U_GET_GC_MASK(UChar32(c)) & U_GC_M_MASK) != 0;
}

std::string Written(char32_t c, bool byCode) {
  return c == U'\\' ? "\\\\" : byCode ? Escape(c) : EncodeUTF8(std::u32string(1, c));
}

// A class: every character stands alone, so a mark is written by its code too.
std::string ClassText(std::u32string_view chars) {
  std::string out;
  for (char32_t c : chars) out += Written(c, ShowsNothing(c) || IsMark(c));
  return out;
}

// A name is text: its inner spaces and marks stand as they are. The white space it begins or ends
// with, which a reader would take for layout, is written by its codes, and so is a mark that would
// otherwise sit on the escape before it, or on the field's blank or a backslash.
std::string NameText(std::u32string_view name) {
  size_t first = 0, last = name.size();
  while (first < last && UnicodeClass::IsWhiteSpace(name[first])) ++first;
  while (last > first && UnicodeClass::IsWhiteSpace(name[last - 1])) --last;
  std::string out;
  bool markByCode = true;  // the field's blank stands before the first character
  for (size_t i = 0; i < name.size(); ++i) {
    const char32_t c = name[i];
    const bool byCode = ShowsNothing(c) || i < first || i >= last || (markByCode && IsMark(c));
    out += Written(c, byCode);
    markByCode = byCode || c == U'\\';
  }
  return out;
}

std::string Field(const char* key, const std::string& value) {
  return std::string(key) + ":" + (value.empty() ? "" : " " + value) + "\n";
}

}  // namespace

std::string KinsokuSetFile::Format(const KinsokuSetValues& set) {
  std::string out = "kinsoku-set " + std::to_string(kVersion) + "\n" + kHeader;
  out += Field(kNameField, NameText(set.fName));
  for (size_t i = 0; i < kClassFields.size(); ++i) out += Field(kClassFields[i], ClassText(set.fClasses[i]));
  return out;
}

std::vector<std::string> KinsokuSetFile::Problems(const KinsokuSetValues& set) {
  std::vector<std::string> problems;
  if (std::string bad = KinsokuSetChecks::NameFault(set.fName); !bad.empty()) problems.push_back(bad);
  for (size_t i = 0; i < kClassFields.size(); ++i)
    if (std::string bad = KinsokuSetChecks::ClassFault(set.fClasses[i]); !bad.empty())
      problems.push_back("the class \"" + std::string(kClassFields[i]) + "\": " + bad);
  return problems;
}

StoreResult KinsokuSetFile::CheckForWriting(const KinsokuSetValues& set) {
  std::vector<std::string> problems = Problems(set);
  if (problems.empty()) return StoreResult();
  return StoreResult::Failure("The kinsoku set \"" + EncodeUTF8(set.fName) +
                                  "\" cannot be exported: a set file holds only sets that the editor could make.",
                              std::move(problems));
}

StoreResult KinsokuSetFile::Write(const std::string& path, const KinsokuSetValues& set) {
  if (StoreResult writable = CheckForWriting(set); !writable) return writable;
  const std::string bytes = Format(set);
  FileReplacement file;
  std::string why;
  if (file.Begin(path, &why) && file.Commit(bytes.data(), bytes.size(), &why)) return StoreResult();
  const bool unchanged = file.Replaces() && !file.Refused();
  return StoreResult::Failure("Cannot save \"" + path + "\": " + why + "." +
                              (unchanged ? " The previous file is unchanged." : ""));
}
