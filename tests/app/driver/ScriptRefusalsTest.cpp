// The script driver refuses, at its file and line, what it could only read as something else: bytes
// that are no UTF-8, NULs, coordinates that are no finite number, whole numbers out of range or
// with a tail, a quoted text running on into the next word, empty file names. Each case runs the
// real kedhost on a script of its own, as a user would.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "FileBytes.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int fCode = -1;
  std::string fOut, fErr;
};

class ScriptRefusalsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    fWork = fs::path(KED_TEST_WORK) / info->name();
    fs::remove_all(fWork);
    fs::create_directories(fWork / "config");
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("KED_CONFIG_DIR", (fWork / "config").c_str(), 1);
    setenv("KED_LOCALE", "en_US", 1);
  }

  // Runs `kedhost --script NAME` on text, in the test's own folder.
  Outcome Run(const std::string& name, const std::string& text) {
    WriteBytes(fWork / name, text);
    const std::string command =
        "cd '" + fWork.string() + "' && '" KEDHOST "' --script '" + name + "' >'" + name + ".out' 2>'" + name + ".err'";
    const int status = std::system(command.c_str());
    Outcome o;
    o.fCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    o.fOut = ReadBytes(fWork / (name + ".out"));
    o.fErr = ReadBytes(fWork / (name + ".err"));
    return o;
  }

  // text with @WORK@ standing for the test's folder.
  std::string WithWork(std::string text) const {
    for (size_t at; (at = text.find("@WORK@")) != std::string::npos;) text.replace(at, 6, fWork.string());
    return text;
  }

  // Runs the script (@WORK@ standing for the folder) as NAME: the run must fail, and its standard
  // error hold "NAME:LINE: error: " and then message (@WORK@ standing for the folder too).
  Outcome ExpectRefused(const std::string& name, const std::string& script, int line, const std::string& message) {
    const Outcome o = Run(name, WithWork(script));
    EXPECT_EQ(o.fCode, 1);
    const std::string expected = name + ":" + std::to_string(line) + ": error: " + WithWork(message);
    EXPECT_NE(o.fErr.find(expected), std::string::npos) << "expected: " << expected << "\nstderr: " << o.fErr;
    return o;
  }

  fs::path fWork;
};

// The scripts start from the sample document; "open" stands for the lines that open the editor on
// the editable set "Newspaper", whose entry field takes what is typed.
const std::string kOpen = "menu \"Kinsoku Set...\"\nchoose SetNameList \"Newspaper\"\n";

TEST_F(ScriptRefusalsTest, EachIsRefusedAtItsLineWithWhatWasWrong) {
  struct Case {
    const char* fWhat;
    std::string fScript;  // the refused line is the last
    int fLine;
    std::string fMessage;
  };
  const Case cases[] = {
      // Text that is no UTF-8, or holds a NUL.
      {"a byte that is no UTF-8 in a quoted text", kOpen + "type CharTextEdit \"\xff\"\n", 3,
       "the line is not UTF-8 text: byte 20 (\\xFF) is no part of a UTF-8 character"},
      {"a character cut short at the end of a word", kOpen + "choose SetNameList \xe6\x96\n", 3,
       "the line is not UTF-8 text: byte 20 (\\xE6) is no part of a UTF-8 character"},
      {"an overlong form of '/'",
       "save \"a\xc0\xaf"
       "b\"\n",
       1, "the line is not UTF-8 text: byte 8 (\\xC0) is no part of a UTF-8 character"},
      {"a surrogate written as UTF-8", kOpen + "type CharTextEdit \"\xed\xa0\x80\"\n", 3,
       "the line is not UTF-8 text: byte 20 (\\xED) is no part of a UTF-8 character"},
      {"a NUL byte in a line", std::string("save a\0b.kdoc\n", 14), 1, "the line holds a NUL character (byte 7)"},
      {"a NUL escape in a quoted text", "save \"a\\u0000b.kdoc\"\n", 1,
       "a bad quoted text: a NUL character (\\u0000) in a string at offset 2"},
      {"a lone high surrogate", kOpen + "type CharTextEdit \"\\ud840\"\n", 3,
       "a bad quoted text: a lone surrogate in a string at offset 1"},
      {"a lone low surrogate", kOpen + "key CharTextEdit \"\\udc0b\"\n", 3,
       "a bad quoted text: a lone surrogate in a string at offset 1"},
      {"a NUL in an expected value", "expect document.title \"\\u0000\"\n", 1,
       "the expected value is no JSON value (a NUL character (\\u0000) in a string at offset 1): \"\\u0000\""},
      // Coordinates.
      {"nan", kOpen + "click Table0 nan 5\n", 3, "\"nan\" is no coordinate (a finite number), nor shift or ctrl"},
      {"inf", kOpen + "drag Table0 5 5 inf 5\n", 3, "\"inf\" is no coordinate (a finite number), nor shift or ctrl"},
      {"-infinity", kOpen + "doubleclick Table0 -infinity 5\n", 3,
       "\"-infinity\" is no coordinate (a finite number), nor shift or ctrl"},
      {"beyond a double", kOpen + "click Table0 5 1e999\n", 3,
       "\"1e999\" is no coordinate (a finite number), nor shift or ctrl"},
      // Whole numbers out of range, or with a tail.
      {"an end beyond int32", "select 0 0 2147483648\n", 1,
       "the end \"2147483648\" is out of range (whole numbers go from -2147483648 to 2147483647)"},
      {"a hexadecimal story beyond int32", "select 0x100000000 0 1\n", 1,
       "the story \"0x100000000\" is out of range (whole numbers go from -2147483648 to 2147483647)"},
      {"a start with a tail", "select 0 5x 9\n", 1, "the start \"5x\" is no whole number"},
      {"a sign after 0x", "select 0 0x-1 9\n", 1, "the start \"0x-1\" is no whole number"},
      {"a plus sign", "select 0 +1 9\n", 1, "the start \"+1\" is no whole number"},
      {"a measure with a unit", "measure 20px\n", 1, "the measure \"20px\" is no whole number"},
      {"a measure beyond int32", "measure 99999999999\n", 1,
       "the measure \"99999999999\" is out of range (whole numbers go from -2147483648 to 2147483647)"},
      {"a scroll value with a fraction", kOpen + "scroll ScrollBar0 10.5\n", 3,
       "the scroll value \"10.5\" is no whole number"},
      {"a scroll value below int32", kOpen + "scroll ScrollBar0 -2147483649\n", 3,
       "the scroll value \"-2147483649\" is out of range (whole numbers go from -2147483648 to 2147483647)"},
      {"a list index beyond int32", kOpen + "choose EncodingSelector 4294967296\n", 3,
       "the list \"EncodingSelector\" has 9 entries; there is no entry 4294967296"},
      {"an answer beyond int32", "answer 2147483648\n", 1,
       "an alert has buttons 1 to 3; there is no button 2147483648"},
      {"a key repeated past int32", kOpen + "key Table0 left*99999999999\n", 3,
       "\"left*99999999999\": a key is repeated 1 to 10000 times (KEY*N)"},
      {"a leading zero in an expected number", "expect document.undoDepth 00\n", 1,
       "the expected value is no JSON value (a number with a leading zero (JSON writes 10, not 010) at offset 0): 00"},
      {"an expected number past 2^53", "expect document.undoDepth 9007199254740993\n", 1,
       "the expected value is no JSON value (the whole number is too large to be held exactly (2^53 or more) at "
       "offset 0): 9007199254740993"},
      // Words and file names.
      {"a quoted text running on", kOpen + "type CharTextEdit \"ab\"c\n", 3,
       "the quoted text \"ab\" runs on into \"c\"; put a space between words"},
      {"save with an empty file name", "save @WORK@/first.kdoc\nsave \"\"\n", 2,
       "\"save\" was given an empty file name (without one it saves to the document's own file)"},
      {"render with an empty file name", kOpen + "render \"\"\n", 3, "\"render\" was given an empty file name"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fWhat);
    ExpectRefused("case" + std::to_string(++n) + ".ked", c.fScript, c.fLine, c.fMessage + "\n");
  }
  // The refused NULs cut no file name short.
  EXPECT_FALSE(fs::exists(fWork / "a"));
}

// Each command takes its own number of words; a line with too few or too many says how many (or
// what) it takes, naming the command as the language writes it.
TEST_F(ScriptRefusalsTest, ACommandGivenTooFewOrTooManyWordsSaysWhatItTakes) {
  struct Case {
    std::string fScript;  // the refused line is the last
    int fLine;
    std::string fMessage;
  };
  const Case cases[] = {
      {kOpen + "OK now\n", 3, "\"ok\" takes 0 argument(s), not 1"},
      {kOpen + "type CharTextEdit\n", 3, "\"type\" takes 2 argument(s), not 1"},
      {"select 0 1 2 3\n", 1, "\"select\" takes 1 to 3 argument(s), not 4"},
      {"key\n", 1, "\"key\" takes 2 to 1000 argument(s), not 0"},
      {"expect document.title\n", 1, "\"expect\" takes a path and a JSON value"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fScript);
    ExpectRefused("shape" + std::to_string(++n) + ".ked", c.fScript, c.fLine, c.fMessage + "\n");
  }
}

// An alert that no queued answer fits stops the run at the line that raised it, for the reason the
// scripted presenter gives: nothing queued, or an answer that names no button of it.
TEST_F(ScriptRefusalsTest, AnAlertWithoutAFittingAnswerStopsTheRunForThePresentersReason) {
  // Return in the entry field of a built-in set asks whether to create a new set (OK, Cancel).
  const std::string question = "Built-in kinsoku sets cannot be changed. Create a new set for this change?";
  const std::string ask = "menu \"Kinsoku Set...\"\ntype CharTextEdit \"A\"\n";
  struct Case {
    const char* fWhat;
    std::string fAnswers;  // lines before the Return
    int fLine;
    std::string fMessage;
  };
  const Case cases[] = {
      {"no answer queued", "", 3, "alert with no scripted answer: " + question},
      {"a button number past its buttons", "answer 3\n", 4, "scripted answer 3 is no button of the alert: " + question},
      {"a label of none of its buttons", "answer Maybe\n", 4,
       "scripted answer \"Maybe\" is no button of the alert: " + question},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fWhat);
    const Outcome o = ExpectRefused("alert" + std::to_string(++n) + ".ked",
                                    ask + c.fAnswers + "key CharTextEdit return\nstate\n", c.fLine, c.fMessage + "\n");
    EXPECT_EQ(o.fOut, "") << "the run stopped before the state";
  }
}

// Text that cannot come into a story, a measure no document has and a proof that cannot be written
// stop the run at their line with why, and change nothing.
TEST_F(ScriptRefusalsTest, TextMeasuresAndProofsThatCannotBeAreRefusedWithWhy) {
  WriteBytes(fWork / "latin1.txt", "caf\xe9\n");
  WriteBytes(fWork / "nul.txt", std::string("a\nb\0", 5));
  WriteBytes(fWork / "utf16.txt", std::string("\xff\xfe"
                                              "a\0",
                                              4));
  fs::create_directories(fWork / "folder");
  struct Case {
    const char* fWhat;
    std::string fScript;  // the refused line is the last
    std::string fMessage;
  };
  const Case cases[] = {
      {"a file that is not there", "import-text @WORK@/missing.txt\n",
       "Cannot open \"@WORK@/missing.txt\": No such file or directory."},
      {"a folder", "import-text @WORK@/folder\n", "Cannot open \"@WORK@/folder\": it is not a file."},
      {"bytes that are no UTF-8", "import-text @WORK@/latin1.txt\n",
       "Cannot import \"@WORK@/latin1.txt\": it is not UTF-8 text: byte 0xE9 on line 1 is no part of a UTF-8 "
       "character."},
      {"a NUL", "import-text @WORK@/nul.txt\n",
       "Cannot import \"@WORK@/nul.txt\": it holds a NUL character on line 2."},
      {"UTF-16", "import-text @WORK@/utf16.txt\n", "Cannot import \"@WORK@/utf16.txt\": it is UTF-16 text, not UTF-8."},
      {"an empty file name", "import-text \"\"\n", "\"import-text\" was given an empty file name"},
      {"an empty paste", "paste \"\"\n", "Cannot paste: the clipboard holds no text."},
      {"a paste while the editor is open", kOpen + "paste \"a\"\n",
       "pasting is refused while the dialog \"KinsokuDlg\" is open (it is modal)"},
      {"a measure of 0", "measure 0\n", "the measure 0 is outside 1 to 200 characters per line"},
      {"a measure past 200", "measure 201\n", "the measure 201 is outside 1 to 200 characters per line"},
      {"an export of another kind", "export @WORK@/proof.jpg\n",
       "Cannot export \"@WORK@/proof.jpg\": name a .pdf or a .png file."},
      {"an export into a folder that is not there", "export @WORK@/none/proof.pdf\n",
       "Cannot export \"@WORK@/none/proof.pdf\": the file cannot be written."},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fWhat);
    const int line = int(std::count(c.fScript.begin(), c.fScript.end(), '\n'));
    ExpectRefused("text" + std::to_string(++n) + ".ked", c.fScript + "expect document.undoDepth 0\n", line, c.fMessage);
  }
  EXPECT_FALSE(fs::exists(fWork / "proof.jpg"));
}

// What was read before is still read the same: quoted and hexadecimal numbers, scroll values
// outside the bounds, fractions and exponents in points, U+FFFD and surrogate pairs as text.
TEST_F(ScriptRefusalsTest, ValidScriptsRunAsBefore) {
  const std::string script =
      kOpen +
      "click Table0 5.5 0.5e1\n"
      "expect tables[0].range {\"start\": 0, \"end\": 1, \"flag\": 0}\n"
      "scroll ScrollBar0 -5\n"
      "expect tables[0].scroll 0\n"
      "scroll ScrollBar0 0x14\n"
      "expect tables[0].scroll 20\n"
      "choose EncodingSelector \"Unicode\"\n"
      "choose EncodingSelector 0\n"
      "type CharTextEdit \"\\ud840\\udc0b\xef\xbf\xbd\"\n"
      "expect dialogs[0].widgets.kKinsokuDlgCharTextEditWidgetID.text \"\xf0\xa0\x80\x8b\\ufffd\"\n"
      "answer 0x1\n"
      "cancel\n"
      "select 0x0 \"3\" 010\n"
      "expect document.selection {\"story\": 0, \"start\": 3, \"end\": 10}\n"
      "measure 7\n"
      "expect document.measure 7\n"
      "expect document.undoDepth -0\n"
      "EXPECT document.selection {\"story\": 0, \"start\": 3, \"end\": 10}\n"
      "save \"@WORK@/saved copy.kdoc\"\n"
      "save\n";
  const Outcome o = Run("valid.ked", WithWork(script));
  EXPECT_EQ(o.fCode, 0) << o.fErr;
  EXPECT_TRUE(fs::exists(fWork / "saved copy.kdoc"));
}

// The commands that carry kinsoku sets to and from files stop the run with the reader's or the
// writer's message: for a set file, the line of the file and its fault.
TEST_F(ScriptRefusalsTest, KinsokuSetFilesThatCannotBeReadOrWrittenStopTheRun) {
  auto write = [&](const std::string& name, const std::string& text) {
    WriteBytes(fWork / name, text);
    return (fWork / name).string();
  };
  const std::string tab = write("tab.kset", "kinsoku-set 1\nname: Tab\ncannot-begin: a\tb\ncannot-end:\nhanging:\n");
  const std::string newer = write("newer.kset", "kinsoku-set 2\nname: Future\n");
  struct Case {
    const char* fWhat;
    std::string fScript;  // the refused line is the last
    int fLine;
    std::string fMessage;
  };
  const Case cases[] = {
      {"a tab inside a class and a missing field", "import-set " + tab + "\n", 1,
       "Cannot import \"" + tab +
           "\": it is no valid kinsoku set file, and nothing of it was imported.\n"
           "  line 3: the class \"cannot-begin\": U+0009 (character 2) may not enter a class: it is white space\n"
           "  line 5: the file ends without the field \"inseparable\""},
      {"a newer version", "import-set " + newer + "\n", 1,
       "line 1: the file is written in version 2 of the kinsoku set format; this program reads version 1 only"},
      {"a document file for a set file", "save @WORK@/doc.kdoc\nimport-set @WORK@/doc.kdoc\n", 2,
       "line 1: this is no kinsoku set file: its first line must be \"kinsoku-set 1\""},
      {"a set file for a document", "import-sets " + tab + "\n", 1,
       " is not a kinsoku document (it is no database file)."},
      {"a set the document does not have", "save @WORK@/source.kdoc\nimport-sets @WORK@/source.kdoc Newspaper Nope\n",
       2, "\"@WORK@/source.kdoc\" has no set \"Nope\" of its own (its sets: \"Newspaper\")"},
      {"an empty name for a document", "import-sets \"\"\n", 1, "\"import-sets\" was given an empty file name"},
      {"an empty name for a set file", "import-set \"\"\n", 1, "\"import-set\" was given an empty file name"},
      {"an empty name to export to", "export-set Newspaper \"\"\n", 1, "\"export-set\" was given an empty file name"},
      {"a set that is not there", "export-set Nope @WORK@/nope.kset\n", 1, "there is no kinsoku set \"Nope\""},
      {"a folder that is not there", "export-set Newspaper @WORK@/none/news.kset\n", 1,
       "Cannot save \"@WORK@/none/news.kset\": "},
      {"the editor open", kOpen + "export-set Newspaper @WORK@/news.kset\n", 3,
       "exporting a kinsoku set is refused while the dialog \"KinsokuDlg\" is open (it is modal)"},
      {"the editor open, importing", kOpen + "import-set " + tab + "\n", 3,
       "importing a kinsoku set is refused while the dialog \"KinsokuDlg\" is open (it is modal)"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fWhat);
    const std::string name = "sets" + std::to_string(++n) + ".ked";
    const Outcome o = Run(name, WithWork(c.fScript));
    EXPECT_EQ(o.fCode, 1);
    // A message of the reader goes on for lines after the first.
    EXPECT_NE(o.fErr.find(name + ":" + std::to_string(c.fLine) + ": error: "), std::string::npos) << o.fErr;
    EXPECT_NE(o.fErr.find(WithWork(c.fMessage)), std::string::npos) << "stderr: " << o.fErr;
  }
  EXPECT_FALSE(fs::exists(fWork / "nope.kset"));
  EXPECT_FALSE(fs::exists(fWork / "news.kset"));
}

}  // namespace
