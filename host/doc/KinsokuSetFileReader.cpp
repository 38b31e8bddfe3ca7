// Reading kinsoku set files: strict UTF-8, one field to a line, every fault named by its line.
#include <optional>

#include "doc/FileForReading.h"
#include "doc/KinsokuSetChecks.h"
#include "doc/KinsokuSetFile.h"
#include "runtime/StrictUTF8.h"

namespace {

constexpr std::string_view kMagic = "kinsoku-set";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr size_t kFieldCount = 1 + KinsokuSetFile::kClassFields.size();
// How much of a field's name a message quotes.
constexpr size_t kQuotedKey = 40;

// Only space and tab are layout. Other white space at the edge of a value, such as U+3000, stays
// in it and reaches the checks.
bool IsBlank(char32_t c) {
  return c == U' ' || c == U'\t';
}

std::u32string_view Trimmed(std::u32string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// The same for bytes, needed because the first line is examined before anything is decoded.
std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The value of a field with its escapes resolved into *out; the fault in words when an escape is
// bad.
std::string Unescape(std::u32string_view value, std::u32string* out) {
  // Parse hands in the same buffer for each field, so what the last one left must go.
  out->clear();
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] != U'\\') {
      out->push_back(value[i]);
      continue;
    }
    // Has to come before value[i + 1] is looked at below.
    if (i + 1 == value.size()) return "a backslash ends the line; a backslash itself is written \\\\";
    if (value[i + 1] == U'\\') {
      out->push_back(U'\\');
      ++i;
      continue;
    }
    if (value[i + 1] != U'u' || i + 2 >= value.size() || value[i + 2] != U'{')
      return "a backslash begins neither \\\\ (a backslash) nor \\u{HEX} (a character by its code)";
    const size_t close = value.find(U'}', i + 3);
    const size_t digits = close == std::u32string_view::npos ? 0 : close - (i + 3);
    char32_t code = 0;
    // At most six digits keep code at or below 0xFFFFFF, so the sum in the loop cannot overflow.
    bool hex = digits >= 1 && digits <= 6;
    for (size_t k = i + 3; hex && k < close; ++k) {
      const char32_t d = value[k];
      const int v = d >= U'0' && d <= U'9'   ? int(d - U'0')
                    : d >= U'A' && d <= U'F' ? int(d - U'A' + 10)
                    : d >= U'a' && d <= U'f' ? int(d - U'a' + 10)
                                             : -1;
      hex = v >= 0;
      // The digits of 3001 build up as 0x3, 0x30, 0x300, 0x3001.
      code = code * 16 + char32_t(v < 0 ? 0 : v);
    }
    if (!hex) return "a bad escape: \\u{ takes 1 to 6 hexadecimal digits and a closing }";
    // The escape as it was written, braces included, for the two messages below.
    const std::string escape = EncodeUTF8(value.substr(i, close + 1 - i));
    if (code > 0x10FFFF) return escape + " lies beyond the last Unicode character, U+10FFFF";
    if (code >= 0xD800 && code <= 0xDFFF) return escape + " is no character but half of a UTF-16 surrogate pair";
    out->push_back(code);
    // Leaves i on the closing brace; the loop's own step moves past it.
    i = close;
  }
  return std::string();
}

// The field a key names: 0 the name, 1 to 4 the classes; nullopt for none.
std::optional<size_t> FieldOf(std::u32string_view key) {
  // Decoded once, at the first call. The order must agree with FieldName and with the class index,
  // which is the field less one.
  static const std::array<std::u32string, kFieldCount> kKeys = {
      DecodeUTF8(KinsokuSetFile::kNameField), DecodeUTF8(KinsokuSetFile::kClassFields[0]),
      DecodeUTF8(KinsokuSetFile::kClassFields[1]), DecodeUTF8(KinsokuSetFile::kClassFields[2]),
      DecodeUTF8(KinsokuSetFile::kClassFields[3])};
  // The match is exact: "Name" or "cannot begin" is no field.
  for (size_t i = 0; i < kFieldCount; ++i)
    if (key == kKeys[i]) return i;
  return std::nullopt;
}

std::string FieldName(size_t field) {
  return field == 0 ? KinsokuSetFile::kNameField : KinsokuSetFile::kClassFields[field - 1];
}

// The faults of a file, counted beyond the ones it lists.
class Faults {
 public:
  void Add(size_t line, const std::string& what) {
    if (fListed.size() < StoreResult::kMaxProblems)
      fListed.push_back("line " + std::to_string(line) + ": " + what);
    else
      ++fUnlisted;
  }
  // A fault goes unlisted only when the list is full, so the list alone answers this.
  bool Any() const { return !fListed.empty(); }
  std::vector<std::string> Take() {
    // Take moves the list out, so it has to be the last call on the object.
    if (fUnlisted) fListed.push_back("… and " + std::to_string(fUnlisted) + " more");
    return std::move(fListed);
  }

 private:
  std::vector<std::string> fListed;
  size_t fUnlisted = 0;
};

// Whether the first line names the format in the version this program reads; a fault otherwise.
bool ReadFirstLine(std::string_view line, bool empty, Faults* faults) {
  const std::string expected = std::string(kMagic) + " " + std::to_string(KinsokuSetFile::kVersion);
  line = Trimmed(line);
  // empty speaks of the whole text. A file that merely starts with a blank line gets the fault
  // about its first line further down.
  if (empty) {
    faults->Add(1, "the file is empty; a kinsoku set file begins with the line \"" + expected + "\"");
    return false;
  }
  // "kinsoku-set 1" leaves " 1" here. "kinsoku-set1" leaves "1", which the next test turns down
  // for want of a blank.
  std::string_view rest = line.substr(0, kMagic.size()) == kMagic ? line.substr(kMagic.size()) : std::string_view();
  const bool separated = !rest.empty() && (rest.front() == ' ' || rest.front() == '\t');
  rest = Trimmed(rest);
  // Nine digits at most, so that std::stoi below stays within int and cannot throw. A leading zero
  // is refused, and with it version 0.
  bool number = separated && !rest.empty() && rest.size() <= 9 && rest.front() != '0';
  for (char d : rest) number = number && d >= '0' && d <= '9';
  if (!number) {
    faults->Add(1, "this is no kinsoku set file: its first line must be \"" + expected + "\"");
    return false;
  }
  const int version = std::stoi(std::string(rest));
  if (version != KinsokuSetFile::kVersion) {
    faults->Add(1, "the file is written in version " + std::to_string(version) +
                       " of the kinsoku set format; this program reads version " +
                       std::to_string(KinsokuSetFile::kVersion) + (version > KinsokuSetFile::kVersion ? " only" : ""));
    return false;
  }
  return true;
}

}  // namespace

// Goes on after a faulty line, so that one reading reports the faults of many lines. The set is
// built in a local and moved to *out only when no fault was found.
std::vector<std::string> KinsokuSetFile::Parse(std::string_view text, KinsokuSetValues* out) {
  Faults faults;
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  // Taken after the byte order mark is removed, so a file that holds nothing else counts as empty.
  const bool empty = text.empty();
  KinsokuSetValues set;
  std::array<size_t, kFieldCount> seenOn{};  // the line of each field, 0 while not seen
  size_t number = 0;
  std::u32string chars;
  std::u32string value;
  // The second condition lets an empty text through once, so that ReadFirstLine can report it.
  while (!text.empty() || number == 0) {
    ++number;
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack its line feed. After a final line feed nothing is left, so no extra
    // blank line is counted.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Lines that end in CR LF read the same as those that end in LF.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (number == 1) {
      // A newer version may be written otherwise: nothing after a wrong first line is read.
      if (!ReadFirstLine(line, empty, &faults)) return faults.Take();
      continue;
    }
    if (const size_t at = DecodeUTF8Strictly(line, &chars); at != std::string_view::npos) {
      faults.Add(number, "byte " + std::to_string(at + 1) + " is no part of a UTF-8 character");
      continue;
    }
    if (const size_t at = chars.find(U'\0'); at != std::u32string::npos) {
      faults.Add(number, "character " + std::to_string(at + 1) + " is a NUL, which no text line holds");
      continue;
    }
    const std::u32string_view content = Trimmed(chars);
    // A "#" begins a comment only as the first thing on a line; within a value it is an ordinary
    // character.
    if (content.empty() || content.front() == U'#') continue;
    // The first colon divides the line, so a value may hold others: "name: A:B" gives the value
    // "A:B".
    const size_t colon = content.find(U':');
    if (colon == std::u32string_view::npos) {
      faults.Add(number,
                 "the line is neither a field (\"KEY: VALUE\") nor a comment (\"# …\") nor blank; "
                 "each field, a class with all its characters, is one line");
      continue;
    }
    const std::u32string_view key = Trimmed(content.substr(0, colon));
    const std::optional<size_t> field = FieldOf(key);
    if (!field) {
      // The key may be a long stretch of text before some colon, so the message quotes only its
      // beginning.
      std::u32string shown(key.substr(0, kQuotedKey));
      if (key.size() > kQuotedKey) shown += U"…";
      faults.Add(number, "\"" + EncodeUTF8(shown) +
                             "\" is no field; the fields are name, cannot-begin, cannot-end, hanging and inseparable");
      continue;
    }
    // 0 can mean "not seen" because lines are counted from 1.
    if (size_t first = seenOn[*field]) {
      faults.Add(number,
                 "a second \"" + FieldName(*field) + "\" field (the first is on line " + std::to_string(first) + ")");
      continue;
    }
    // Noted before the value is checked, so a field with a bad value is not also reported as
    // missing at the end.
    seenOn[*field] = number;
    if (std::string bad = Unescape(Trimmed(content.substr(colon + 1)), &value); !bad.empty()) {
      faults.Add(number, bad);
      continue;
    }
    if (*field == 0) {
      if (std::string bad = KinsokuSetChecks::NameFault(value); !bad.empty()) faults.Add(number, bad);
      // Stored even when it has a fault; the fault keeps the whole set from reaching *out.
      set.fName = value;
    } else {
      if (std::string bad = KinsokuSetChecks::ClassFault(value); !bad.empty())
        faults.Add(number, "the class \"" + FieldName(*field) + "\": " + bad);
      set.fClasses[*field - 1] = value;
    }
  }
  // All five fields must be there, though a class may be empty: "hanging:" alone is enough. number
  // is by now the last line, where the missing fields are reported.
  for (size_t field = 0; field < kFieldCount; ++field)
    if (!seenOn[field]) faults.Add(number, "the file ends without the field \"" + FieldName(field) + "\"");
  if (faults.Any()) return faults.Take();
  *out = std::move(set);
  return {};
}

StoreResult KinsokuSetFile::Read(const std::string& path, KinsokuSetValues* out) {
  const std::string cannot = "Cannot import \"" + path + "\": ";
  FileForReading input;
  std::string message;
  if (!input.Open(path, &message)) return StoreResult::Failure(message);
  auto tooLarge = [&](uint64_t size) {
    return StoreResult::Failure(cannot + "it holds " + std::to_string(size) +
                                " bytes, more than a kinsoku set file may hold (" + std::to_string(kMaxBytes) + ").");
  };
  // Taken once, then used for the bound, for the amount to read and for the comparison afterwards.
  const uint64_t size = input.Size();
  if (size > kMaxBytes) return tooLarge(size);
  std::string bytes;
  // A byte more than the file had, so that one that grew since it was opened is seen to.
  if (!input.ReadAt(0, size_t(size) + 1, &bytes, &message)) return StoreResult::Failure(message);
  // For a file of 100 bytes, 101 are asked for and exactly 100 must come. More or fewer means that
  // it is no longer the file that was measured.
  if (bytes.size() != size) return StoreResult::Failure(cannot + "it changed while it was read.");
  std::vector<std::string> faults = Parse(bytes, out);
  if (faults.empty()) return StoreResult();
  // The faults are counted already; StoreResult::Failure would count its last line as one more.
  StoreResult r;
  r.fOK = false;
  r.fMessage = cannot + "it is no valid kinsoku set file, and nothing of it was imported.";
  r.fProblems = std::move(faults);
  return r;
}
