// The kinsoku set file's reader on any bytes, through its public entry point (a file read by its
// path: the size bound, strict UTF-8, every line's checks).
//
// Beyond not crashing, the reader keeps its promises: a file it reads holds a set that the editor
// could have made (the writer accepts it: the name's checks, the insertion rule for every class
// character, no character twice), which written again reads back as the same set and as the same
// text; a file it refuses leaves the caller's set as it was and names the line of its first fault.
#include <cstddef>
#include <cstdint>

#include "FuzzFailure.h"
#include "FuzzFile.h"
#include "doc/KinsokuClassRule.h"
#include "doc/KinsokuSetFile.h"

namespace {

const KinsokuSetValues kUntouched = {U"untouched", {U"x", U"", U"", U""}};

// The insertion rule and the repeats, tested here again without the checks the reader uses.
void RequireEditorsSet(const KinsokuSetValues& set) {
  for (const std::u32string& chars : set.fClasses) {
    for (size_t i = 0; i < chars.size(); ++i) {
      if (!KinsokuClassRule::Accepts(chars[i]) || (chars[i] >= 0xD800 && chars[i] <= 0xDFFF))
        FuzzFailure("a file was read whose class holds a character the editor refuses");
      if (chars.find(chars[i]) != i) FuzzFailure("a file was read whose class holds a character twice");
    }
  }
  if (std::vector<std::string> problems = KinsokuSetFile::Problems(set); !problems.empty())
    FuzzFailure("a file was read whose set the writer refuses: " + problems.front());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFile file;
  KinsokuSetValues set = kUntouched;
  const StoreResult read = KinsokuSetFile::Read(file.Hold(data, size), &set);
  if (!read) {
    if (!(set == kUntouched)) FuzzFailure("a refused file changed the caller's set");
    const bool tooLarge = size > KinsokuSetFile::kMaxBytes;
    if (!tooLarge && (read.fProblems.empty() || read.fProblems.front().rfind("line ", 0) != 0))
      FuzzFailure("a refused file names no line: " + read.Describe());
    return 0;
  }
  RequireEditorsSet(set);
  const std::string written = KinsokuSetFile::Format(set);
  KinsokuSetValues back;
  if (!KinsokuSetFile::Parse(written, &back).empty() || !(back == set))
    FuzzFailure("a set read and written again reads back as another");
  if (KinsokuSetFile::Format(back) != written) FuzzFailure("a set read back is written otherwise");
  return 0;
}
