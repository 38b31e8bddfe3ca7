// The kinsoku set file: what the writer writes, that every set the editor can make reads back
// exactly, and that the reader refuses each kind of bad file whole, naming the line and the fault.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "StoreTestFiles.h"
#include "doc/KinsokuClassRule.h"
#include "doc/KinsokuSetFile.h"
#include "text/BuiltInKinsokuData.h"

namespace {

using storetest::ScratchFolder;
using storetest::WriteBytes;

// The classes stand in the order cannot-begin, cannot-end, hanging, inseparable, here and in
// fClasses. An empty {} leaves all four empty.
KinsokuSetValues Set(std::u32string name, KinsokuLists classes) {
  return {std::move(name), std::move(classes)};
}

// The lines, each ended by a line feed.
std::string Join(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// A file of the given lines after the first.
std::string FileOf(const std::vector<std::string>& lines) {
  return "kinsoku-set 1\n" + Join(lines);
}

TEST(KinsokuSetFile, WritesTheFormatLineTheNameAndTheFourClassesOneToALine) {
  // The set covers two special cases: an empty class is written as its key and colon with no blank
  // after it, and the one backslash in the last class is doubled in the file.
  const std::string text = KinsokuSetFile::Format(Set(U"Mine", {U"、。", U"「（", U"", U"—\\…"}));
  EXPECT_EQ(text,
            "kinsoku-set 1\n"
            "# A kinsoku set: its name and its four character classes, each on one line.\n"
            "# cannot-begin: may not begin a line; cannot-end: may not end a line;\n"
            "# hanging: may hang past the measure; inseparable: may not be broken apart.\n"
            "# Characters stand as they are; \\u{XXXX} is a character by its code, \\\\ a backslash.\n"
            "name: Mine\n"
            "cannot-begin: 、。\n"
            "cannot-end: 「（\n"
            "hanging:\n"
            "inseparable: —\\\\…\n");
}

TEST(KinsokuSetFile, WritesByTheirCodesOnlyTheCharactersThatShowNothingWhereTheyStand) {
  struct Case {
    const char* what;
    KinsokuSetValues set;
    const char* line;  // the line the set's name or class is written on
  };
  const Case cases[] = {
      {"control characters the editor accepts", Set(U"c", {U"a\u0003\u007F\u0080b", U"", U"", U""}),
       "cannot-begin: a\\u{0003}\\u{007F}\\u{0080}b"},
      {"format, private-use and unassigned code points", Set(U"f", {U"\u200B\uFEFF\uE000\uFFFF", U"", U"", U""}),
       "cannot-begin: \\u{200B}\\u{FEFF}\\u{E000}\\u{FFFF}"},
      {"a combining mark in a class", Set(U"m", {U"\u3099\u0301", U"", U"", U""}), "cannot-begin: \\u{3099}\\u{0301}"},
      {"a name's inner spaces and marks stand as they are", Set(U"Cafe\u0301 au lait", {}), "name: Cafe\u0301 au lait"},
      {"white space at a name's ends", Set(U" \u3000News ", {}), "name: \\u{0020}\\u{3000}News\\u{0020}"},
      {"a mark at a name's start, a backslash, a format character", Set(U"\u0301a\\b\u200D", {}),
       "name: \\u{0301}a\\\\b\\u{200D}"},
      {"a name beyond the BMP", Set(U"𠀋 set", {}), "name: 𠀋 set"},
      {"a mark after an escape or a backslash", Set(U" \u0301a\\\u0301", {}), "name: \\u{0020}\\u{0301}a\\\\\\u{0301}"},
  };
  for (const Case& c : cases) {
    const std::string text = KinsokuSetFile::Format(c.set);
    // The line feeds on both sides make this match a whole line, so anything extra before or after
    // the expected text fails.
    EXPECT_NE(text.find(std::string("\n") + c.line + "\n"), std::string::npos) << c.what << "\n" << text;
  }
}

TEST(KinsokuSetFile, EverySetTheEditorCanMakeReadsBackExactly) {
  // These sets lie at the edges of what is allowed: a name of 25 characters, the longest there is,
  // white space at a name's ends, and classes holding the characters the format itself uses, the
  // backslash, # and the colon. The same characters may also stand in two classes of one set, as
  // 、。 does in the first.
  std::vector<KinsokuSetValues> sets = {
      Set(U"Mine", {U"、。", U"「（", U"、。", U"—…"}),
      Set(U"Empty classes", {}),
      Set(std::u32string(25, U'名'), {U"a", U"", U"", U""}),
      Set(U" \u3000spaced\u3000 ", {U"\\", U"#:", U"\u0003\u0007\u0008\u0018\u0019", U"\u007F\u0084\u0086\u009F"}),
      Set(U"\u0301marked\u200D", {U"\u3099\u309A", U"\uE000\uF8FF", U"\uFFFE\uFFFF", U"\uFEFF\u200B\u2060"}),
  };
  for (const BuiltInKinsokuSet& b : BuiltInKinsokuSets()) sets.push_back(Set(DecodeUTF8(b.fEnglishName), b.fClasses));
  // Every character the insertion rule admits, each once, over the four classes.
  KinsokuSetValues all = Set(U"Every character", {});
  // The remainder by 4 spreads the characters over the classes: a, U+0061 or 97, goes to class 1.
  // No class gets more than 15872, well below the limit of 65536. The loop stops at U+FFFF because
  // the rule refuses what lies above. The rule does admit surrogates, but UTF-8 has no form for
  // one standing alone, so they are left out here.
  for (char32_t c = 1; c <= 0xFFFF; ++c)
    if (KinsokuClassRule::Accepts(c) && !(c >= 0xD800 && c <= 0xDFFF)) all.fClasses[c % 4].push_back(c);
  sets.push_back(all);

  for (const KinsokuSetValues& set : sets) {
    const std::string what = EncodeUTF8(set.fName);
    // This must hold before the round trip means anything: a set with problems is one the reader
    // would refuse.
    ASSERT_EQ(KinsokuSetFile::Problems(set), std::vector<std::string>()) << what;
    const std::string text = KinsokuSetFile::Format(set);
    KinsokuSetValues back;
    EXPECT_EQ(KinsokuSetFile::Parse(text, &back), std::vector<std::string>()) << what;
    EXPECT_EQ(back, set) << what;
    EXPECT_EQ(KinsokuSetFile::Format(back), text) << what;
  }
}

TEST(KinsokuSetFile, ReadsWhatAPersonMayWriteByHand) {
  // Each text below must give exactly this set, however it is laid out. The last class is three
  // characters long and ends in a single backslash.
  const KinsokuSetValues expected = Set(U"By hand", {U"、。", U"「", U"", U"—…\\"});
  const std::string cases[] = {
      // Windows line ends, a byte-order mark, no line end after the last line.
      "\xEF\xBB\xBFkinsoku-set 1\r\nname: By hand\r\ncannot-begin: 、。\r\ncannot-end: 「\r\nhanging:\r\n"
      "inseparable: —…\\\\",
      // Comments and blank lines anywhere, fields in any order, blanks around keys and values.
      FileOf({"", "# made by hand", "  inseparable :\t—…\\\\  ", "hanging:   ", "", "\t# classes:", "cannot-end: 「",
              "cannot-begin:、。", "name:   By hand\t"}),
      // Escapes for characters that could stand as they are, in either case of hexadecimal digits.
      FileOf({"name: By\\u{20}hand", "cannot-begin: \\u{3001}\\u{3002}", "cannot-end: \\u{300c}",
              "hanging:", "inseparable: \\u{2014}\\u{002026}\\u{5C}"}),
      "kinsoku-set\t1  \n" +
          Join({"name: By hand", "cannot-begin: 、。", "cannot-end: 「", "hanging:", "inseparable: —…\\\\"}),
  };
  for (const std::string& text : cases) {
    KinsokuSetValues set;
    EXPECT_EQ(KinsokuSetFile::Parse(text, &set), std::vector<std::string>()) << text;
    EXPECT_EQ(set, expected) << text;
  }
}

// The text is a std::string so that a row can hold a NUL: such rows give the length explicitly,
// since a plain literal would end at the NUL.
struct Refusal {
  const char* what;
  std::string text;
  const char* fault;  // the first fault, "line N: …", up to its end or a part of it
};

std::vector<Refusal> Refusals() {
  auto withClass = [](const std::string& line) {
    return FileOf({"name: Bad", line, "cannot-end:", "hanging:", "inseparable:"});
  };
  auto withName = [](const std::string& line) {
    return FileOf({line, "cannot-begin: a", "cannot-end:", "hanging:", "inseparable:"});
  };
  // Sound fields without a first line. The rows that use them vary the first line alone, so
  // nothing else can be the cause of the refusal.
  const std::string good = Join({"name: Good", "cannot-begin: a", "cannot-end:", "hanging:", "inseparable:"});
  return {
      {"an empty file", "", "line 1: the file is empty; a kinsoku set file begins with the line \"kinsoku-set 1\""},
      {"another file", "name: Good\n", "line 1: this is no kinsoku set file: its first line must be \"kinsoku-set 1\""},
      {"a document file", std::string("SQLite format 3\0", 16), "line 1: this is no kinsoku set file"},
      {"no version", "kinsoku-set\n" + good, "line 1: this is no kinsoku set file"},
      {"a version with a tail", "kinsoku-set 1.1\n" + good, "line 1: this is no kinsoku set file"},
      {"a newer version", "kinsoku-set 2\n" + good,
       "line 1: the file is written in version 2 of the kinsoku set format; this program reads version 1 only"},
      {"version 0", "kinsoku-set 0\n" + good, "line 1: this is no kinsoku set file"},
      {"bytes that are no UTF-8",
       FileOf({"name: Bad", "cannot-begin: a\xC3(", "cannot-end:", "hanging:", "inseparable:"}),
       "line 3: byte 16 is no part of a UTF-8 character"},
      {"an overlong form", FileOf({"name: B\xC0\xAF", "cannot-begin:", "cannot-end:", "hanging:", "inseparable:"}),
       "line 2: byte 8 is no part of a UTF-8 character"},
      {"an encoded surrogate", withClass("cannot-begin: \xED\xA0\x80"), "line 3: byte 15 is no part of a UTF-8"},
      {"a NUL", withClass(std::string("cannot-begin: a\0b", 17)), "line 3: character 16 is a NUL"},
      {"a NUL in a comment", FileOf({std::string("# \0", 3), "name: x"}), "line 2: character 3 is a NUL"},
      {"a missing field", FileOf({"name: Bad", "cannot-begin:", "cannot-end:", "inseparable:"}),
       "line 5: the file ends without the field \"hanging\""},
      {"a repeated field",
       FileOf({"name: Bad", "cannot-begin:", "cannot-end:", "hanging:", "inseparable:", "name: Again"}),
       "line 7: a second \"name\" field (the first is on line 2)"},
      {"an unknown field", FileOf({"name: Bad", "Cannot-Begin: a"}), "line 3: \"Cannot-Begin\" is no field"},
      {"a class wrapped onto the next line", withClass("cannot-begin: ab\ncd"),
       "line 4: the line is neither a field (\"KEY: VALUE\") nor a comment"},
      {"a tab inside a class", withClass("cannot-begin: a\tb"),
       "line 3: the class \"cannot-begin\": U+0009 (character 2) may not enter a class: it is white space"},
      {"a line end inside a class, as an escape", withClass("cannot-begin: a\\u{A}"),
       "line 3: the class \"cannot-begin\": U+000A (character 2) may not enter a class: it is white space"},
      {"a space", withClass("cannot-begin: a b"),
       "U+0020 SPACE (character 2) may not enter a class: it is white space"},
      {"an ideographic space", withClass("cannot-begin: 、\u3000"),
       "U+3000 IDEOGRAPHIC SPACE (character 2) may not enter a class: it is white space"},
      {"a character above U+FFFF", withClass("cannot-begin: 𠀋"),
       "U+2000B CJK UNIFIED IDEOGRAPH-2000B (character 1) may not enter a class: it lies above U+FFFF"},
      {"U+001A", withClass("cannot-begin: \\u{1A}"),
       "U+001A (character 1) may not enter a class: the text engine reserves it"},
      {"a control character the text engine does not use", withClass("cannot-begin: \\u{1}"),
       "U+0001 (character 1) may not enter a class: it is a control character"},
      {"U+0000 as an escape", withClass("cannot-begin: \\u{0}"), "U+0000 (character 1) may not enter a class"},
      {"a character twice", withClass("cannot-begin: 、。、"),
       "line 3: the class \"cannot-begin\": U+3001 IDEOGRAPHIC COMMA stands twice (characters 1 and 3)"},
      {"a character twice, once as an escape", withClass("cannot-begin: a\\u{61}"),
       "stands twice (characters 1 and 2)"},
      {"a class too long", withClass("cannot-begin: " + std::string(65537, 'a')),
       "line 3: the class \"cannot-begin\": it has 65537 characters; a class has at most 65536"},
      {"an empty name", withName("name:"), "line 2: the name is empty or only white space"},
      {"a name of white space only", withName("name: \\u{3000}\\u{20}"),
       "line 2: the name is empty or only white space"},
      {"a name too long", withName("name: " + std::string(26, 'x')),
       "line 2: the name has 26 characters; a set's name has at most 25"},
      {"a name with a tab", withName("name: a\tb"), "line 2: the name holds a control character"},
      {"a name with a line separator", withName("name: a\\u{2028}"), "line 2: the name holds a control character"},
      {"an unknown escape", withClass("cannot-begin: \\n"),
       "line 3: a backslash begins neither \\\\ (a backslash) nor \\u{HEX} (a character by its code)"},
      {"an escape without digits", withClass("cannot-begin: \\u{}"), "line 3: a bad escape"},
      {"an escape of seven digits", withClass("cannot-begin: \\u{0003001}"), "line 3: a bad escape"},
      {"an escape not closed", withClass("cannot-begin: \\u{3001"), "line 3: a bad escape"},
      {"an escape of a surrogate", withClass("cannot-begin: \\u{D800}"),
       "line 3: \\u{D800} is no character but half of a UTF-16 surrogate pair"},
      {"an escape beyond Unicode", withClass("cannot-begin: \\u{110000}"),
       "line 3: \\u{110000} lies beyond the last Unicode character, U+10FFFF"},
      {"a backslash at the end", withClass("cannot-begin: a\\  "), "line 3: a backslash ends the line"},
  };
}

TEST(KinsokuSetFile, RefusesABadFileWholeNamingTheLineAndTheFault) {
  // Parse must leave its output as it was when it finds a fault, so each round starts from a
  // filled set in which a partial result would show.
  const KinsokuSetValues before = Set(U"Untouched", {U"x", U"", U"", U""});
  for (const Refusal& r : Refusals()) {
    KinsokuSetValues set = before;
    const std::vector<std::string> faults = KinsokuSetFile::Parse(r.text, &set);
    ASSERT_FALSE(faults.empty()) << r.what;
    // Only the first fault is compared, and only in part, since a bad line can lead to more faults
    // after it.
    EXPECT_NE(faults.front().find(r.fault), std::string::npos) << r.what << ": " << faults.front();
    EXPECT_EQ(set, before) << r.what;
  }
}

TEST(KinsokuSetFile, NamesEveryFaultyLineAndCountsThoseBeyondTheFirstTwenty) {
  std::vector<std::string> lines = {"name: Bad", "cannot-begin: a a", "cannot-end:", "hanging:", "inseparable:"};
  for (int i = 0; i < 30; ++i) lines.push_back("stray words");
  KinsokuSetValues set;
  const std::vector<std::string> faults = KinsokuSetFile::Parse(FileOf(lines), &set);
  ASSERT_EQ(faults.size(), StoreResult::kMaxProblems + 1);
  EXPECT_EQ(faults[0].substr(0, 8), "line 3: ");
  EXPECT_EQ(faults[1].substr(0, 8), "line 7: ");
  EXPECT_EQ(faults.back(), "… and 11 more");
}

TEST(KinsokuSetFile, WriteThenReadGivesTheSetAndReplacesAnOldFile) {
  ScratchFolder folder;
  const std::string path = folder / "news.kset";
  WriteBytes(path, "old contents");
  const KinsokuSetValues set = Set(U"News", {U"、。", U"「", U"", U"—"});
  // The message writes the file a second time to get its text, but gtest evaluates it only when
  // the first write has failed.
  ASSERT_TRUE(KinsokuSetFile::Write(path, set)) << KinsokuSetFile::Write(path, set).Describe();
  KinsokuSetValues back;
  const StoreResult read = KinsokuSetFile::Read(path, &back);
  ASSERT_TRUE(read) << read.Describe();
  EXPECT_EQ(back, set);
  // Nothing else may be left beside the set, such as a temporary file from the replacing.
  EXPECT_EQ(storetest::FolderNames(folder.Path()), std::vector<std::string>{"news.kset"});
}

TEST(KinsokuSetFile, WritesNoSetThatItsReaderWouldRefuse) {
  ScratchFolder folder;
  const std::string path = folder / "bad.kset";
  struct Case {
    const char* what;
    KinsokuSetValues set;
    const char* problem;
  };
  // The last row builds its lone surrogate from a number because a string literal cannot hold one.
  // The insertion rule lets surrogates through, so the writer has to refuse them itself.
  const Case cases[] = {
      {"a name too long", Set(std::u32string(26, U'x'), {}), "the name has 26 characters"},
      {"white space in a class", Set(U"Bad", {U"", U"a b", U"", U""}),
       "the class \"cannot-end\": U+0020 SPACE (character 2) may not enter a class"},
      {"a character twice", Set(U"Bad", {U"", U"", U"", U"xx"}), "the class \"inseparable\": U+0078"},
      {"a surrogate", Set(U"Bad", {std::u32string(1, char32_t(0xDC00)), U"", U"", U""}),
       "is no character but half of a UTF-16 surrogate pair"},
  };
  for (const Case& c : cases) {
    const StoreResult r = KinsokuSetFile::Write(path, c.set);
    EXPECT_FALSE(r) << c.what;
    EXPECT_NE(r.Describe().find(c.problem), std::string::npos) << c.what << ": " << r.Describe();
    // The refusal must come before the file is made: an empty or half-written file at the path
    // would fail here.
    EXPECT_FALSE(std::filesystem::exists(path)) << c.what;
  }
}

TEST(KinsokuSetFile, ReadingRefusesAFileTooLargeBeforeReadingItAndWhatIsNoFile) {
  ScratchFolder folder;
  const std::string huge = folder / "huge.kset";
  // A file of 64 GiB that holds nothing: reading it whole would exhaust the memory.
  WriteBytes(huge, "kinsoku-set 1\n");
  // Growing the file by truncate stores no data for the added part. 64 shifted left by 30 is
  // 68719476736, the size in the expected message; the cast to off_t comes first because the
  // result does not fit in a 32-bit int.
  ASSERT_EQ(::truncate(huge.c_str(), off_t(64) << 30), 0);
  const std::string justOver = folder / "over.kset";
  // The comment's text alone fills the limit of 4194304 bytes. The first line, the \"# \" and the
  // last line feed add 17 bytes, so the file is just over it.
  WriteBytes(justOver, FileOf({"# " + std::string(KinsokuSetFile::kMaxBytes, '#')}));
  struct Case {
    std::string path;
    const char* message;
  };
  const Case cases[] = {
      {huge, "it holds 68719476736 bytes, more than a kinsoku set file may hold (4194304)"},
      {justOver, "more than a kinsoku set file may hold (4194304)"},
      {folder / "missing.kset", "Cannot open"},
      {folder.Path(), "it is not a file"},
  };
  for (const Case& c : cases) {
    KinsokuSetValues set = Set(U"Untouched", {});
    const StoreResult r = KinsokuSetFile::Read(c.path, &set);
    EXPECT_FALSE(r) << c.path;
    EXPECT_NE(r.fMessage.find(c.message), std::string::npos) << r.fMessage;
    // A refused read must leave the caller's set as it was, whether the file was too large,
    // missing or a folder.
    EXPECT_EQ(set, Set(U"Untouched", {})) << c.path;
  }
}

TEST(KinsokuSetFile, ABadFileIsRefusedWithItsPathTheLinesAndTheirFaults) {
  ScratchFolder folder;
  const std::string path = folder / "bad.kset";
  WriteBytes(path, FileOf({"name: Bad", "cannot-begin: a\tb", "cannot-end:", "hanging:"}));
  KinsokuSetValues set;
  const StoreResult r = KinsokuSetFile::Read(path, &set);
  // The whole text is compared, since a user reads it as it stands: the path, the statement that
  // nothing was imported, then one indented line for each fault. Both faults must appear, so the
  // reader has to go on after the first.
  EXPECT_EQ(r.Describe(), "Cannot import \"" + path +
                              "\": it is no valid kinsoku set file, and nothing of it was imported.\n"
                              "  line 3: the class \"cannot-begin\": U+0009 (character 2) may not enter a class: it "
                              "is white space\n"
                              "  line 5: the file ends without the field \"inseparable\"");
}

}  // namespace
