// The resource compiler on small files of its language: a complete file round-trips into the
// ResourceData it describes, and each fault is reported at its file and line, with no output left.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "FileBytes.h"
#include "runtime/ResourceData.h"

namespace {

namespace fs = std::filesystem;

// Runs the kedrc program as a separate process on sources written to a temporary folder, and
// judges it by its exit code, its stderr and the files it leaves. SetUp writes this header first,
// because Run passes it on each command line. A good source is checked by decoding the binary
// output with DecodeResourceData, a faulty one by looking for the file, line and message in
// stderr. The exit code is 0 for success, 1 for a fault in the source or a header, and 2 for an
// incomplete command line.
const char* const kIdsHeader = R"(// Identifiers of the test plug-in.
#pragma once
#include "KedTypes.h"
constexpr PluginID kTestPluginID = 0xC301;
constexpr ClassID kTestDialogBoss = 0xC302;  // a comment after the value
constexpr ClassID kHostDialogBoss = 0x0220;
constexpr ClassID kHostButtonBoss = 0x0223;
constexpr PMIID IID_ITEST = 0xC303;
constexpr PMIID IID_IOTHER = 0xC304;
constexpr ImplementationID kTestImpl = 0xC304;
constexpr ImplementationID kOtherImpl = 49925;
constexpr WidgetID kTestWidgetID = 0xC305;
constexpr WidgetID kOtherWidgetID = 0xC306;
constexpr RsrcID kTestRsrcID = 1200;
constexpr ActionID kTestActionID = 0xC307;
constexpr uint32 kPlainNumber = 0b101;
constexpr RsrcType kComputedType = MakeFourCC('V', 'I', 'E', 'W');
)";

struct Result {
  // Stays -1 when the process did not exit normally, which no expected code (0, 1 or 2) can be
  // mistaken for.
  int fExit = -1;
  std::string fErrors;  // what kedrc printed on stderr
  // True if either output exists, so one file left behind is enough to fail a test that expects
  // none.
  bool fWroteOutput = false;
  std::vector<uint8_t> fBlob;
  std::string fCpp;
};

class KedrcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process ID and the test's name keep tests that run at the same time out of each other's
    // folders.
    fDir = fs::temp_directory_path() / ("ked-kedrc-" + std::to_string(getpid()) + "-" + info->name());
    // Process IDs are reused, so a run that was cut short may have left a folder of this name. An
    // old output in it would be taken for one kedrc had just written.
    fs::remove_all(fDir);
    fs::create_directories(fDir);
    Write("ids.h", kIdsHeader);
  }
  void TearDown() override { fs::remove_all(fDir); }

  void Write(const std::string& name, const std::string& text) { WriteBytes(fDir / name, text); }

  // Runs kedrc on source (as fixture.kres) with the test header and any extra headers.
  Result Run(const std::string& source, const std::vector<std::string>& extraHeaders = {}) {
    // The source has the same name in each run, which lets Where build the expected location.
    // Outputs of an earlier Run in the same test are not removed here; a caller that checks
    // fWroteOutput after several runs has to delete them first.
    Write("fixture.kres", source);
    std::string cmd = std::string(KED_BINARY_DIR) + "/host/tools/kedrc/kedrc";
    // The command goes through a shell, so the quotes keep a path with spaces in one piece.
    cmd += " '" + (fDir / "fixture.kres").string() + "' --ids '" + (fDir / "ids.h").string() + "'";
    // The extra headers follow ids.h, so a clash is reported in the extra header and names ids.h
    // as the first place.
    for (const auto& h : extraHeaders) cmd += " --ids '" + (fDir / h).string() + "'";
    cmd += " --out '" + (fDir / "out.cpp").string() + "' --blob '" + (fDir / "out.bin").string() + "'";
    // std::system hands back only a status, so the messages go through a file.
    cmd += " 2> '" + (fDir / "errors.txt").string() + "'";
    Result r;
    int status = std::system(cmd.c_str());
    // The status is in the form wait gives, and WEXITSTATUS means something only if WIFEXITED
    // holds. If the shell cannot find the program, the result is the shell's own 127.
    r.fExit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.fErrors = ReadBytes(fDir / "errors.txt");
    r.fWroteOutput = fs::exists(fDir / "out.cpp") || fs::exists(fDir / "out.bin");
    if (fs::exists(fDir / "out.bin")) {
      std::string b = ReadBytes(fDir / "out.bin");
      // Each char converts to uint8_t modulo 256, so bytes from 0x80 up keep their bits even where
      // char is signed.
      r.fBlob.assign(b.begin(), b.end());
    }
    if (fs::exists(fDir / "out.cpp")) r.fCpp = ReadBytes(fDir / "out.cpp");
    return r;
  }

  std::string Where(int line) const { return (fDir / "fixture.kres").string() + ":" + std::to_string(line) + ":"; }

  fs::path fDir;
};

// Both string tables hold the same six keys, and these cover each label, item and menu text used
// above them. kedrc rejects a label or item without a key and a table that lacks a key of the
// other, so a new label needs an entry in both. Widget names and property values have no entries.
// In the raw string the backslashes reach kedrc as written, for it to resolve.
const char* const kCompleteFile = R"(// Every construct of the language.
plugin kTestPluginID "TestPlugin"

class kTestDialogBoss : kHostDialogBoss {
  IID_ITEST -> kTestImpl
  IID_IOTHER -> kOtherImpl
}
class kHostButtonBoss { }

view kTestRsrcID VIEW
widget kTestDialogBoss {
  name "Dialog"  at 0 0  size 200.5 100  label "Title"
  widget kHostButtonBoss {
    id kTestWidgetID  at 10 20  size 30 0  label "Go \"now\"\\"
    visible false  enabled false
    prop max = 70  prop kind = "vertical"  prop flag = true  prop ref = kTestWidgetID  prop neg = -3.5
  }
  widget kHostButtonBoss { id none  name "Named"  at -5 1  size 1 1
    items { "First" "Zweite" }
    widget kHostButtonBoss { at 0 0 size 2 2 }
  }
}

menu { action kTestActionID  component kTestDialogBoss  in "Menu"  label "Entry" }

strings en_US {
  "Title" = "Title"  "Go \"now\"\\" = "Go"  "First" = "First"  "Zweite" = "Second"
  "Menu" = "Menu"  "Entry" = "Entry..."
}
strings ja_JP {
  "Title" = "題名"  "Go \"now\"\\" = "実行"  "First" = "一番目"  "Zweite" = "二番目"
  "Menu" = "メニュー"  "Entry" = "項目..."
}
)";

TEST_F(KedrcTest, CompilesEveryConstructIntoTheResourceData) {
  Result r = Run(kCompleteFile);
  // Stops the test here on failure, since the decoding below needs a blob.
  ASSERT_EQ(r.fExit, 0) << r.fErrors;
  EXPECT_EQ(r.fErrors, "");
  // The used attribute makes the compiler keep data that no code refers to; the section gives it a
  // place of its own in the binary.
  EXPECT_NE(r.fCpp.find("__attribute__((section(\".kedrsrc\"), used))"), std::string::npos);
  EXPECT_NE(r.fCpp.find("from fixture.kres"), std::string::npos) << "names its input, without the folder";

  ResourceData data;
  std::string error;
  ASSERT_TRUE(DecodeResourceData(r.fBlob.data(), r.fBlob.size(), &data, &error)) << error;
  EXPECT_EQ(data.fPluginID, 0xC301u);
  EXPECT_EQ(data.fPluginName, "TestPlugin");

  ASSERT_EQ(data.fClasses.size(), 2u);
  EXPECT_EQ(data.fClasses[0].fID, 0xC302u);
  EXPECT_EQ(data.fClasses[0].fParent, 0x0220u);
  EXPECT_EQ(data.fClasses[0].fName, "kTestDialogBoss");
  using Entries = std::vector<std::pair<PMIID, ImplementationID>>;
  // 0xC304 stands once as an implementation and once as an interface: the two kinds of identifier
  // are separate, so the equal number is no clash. Decimal 49925 in the header is 0xC305. The
  // bindings keep their order in the source.
  EXPECT_EQ(data.fClasses[0].fInterfaces, (Entries{{0xC303, 0xC304}, {0xC304, 49925}}));
  // A class without a parent gets 0, and an empty body is allowed.
  EXPECT_EQ(data.fClasses[1].fParent, 0u);
  EXPECT_TRUE(data.fClasses[1].fInterfaces.empty());

  ASSERT_EQ(data.fViews.size(), 1u);
  const ViewResource& view = data.fViews[0];
  EXPECT_EQ(view.fID, 1200);
  EXPECT_EQ(view.fType, kViewRsrcType);
  const WidgetResource& root = view.fRoot;
  EXPECT_EQ(root.fClass, 0xC302u);
  // The source gives the root no id, which reads as 0; the written form "id none" below gives the
  // same.
  EXPECT_EQ(root.fWidgetID, 0u);
  EXPECT_EQ(root.fName, "Dialog");
  EXPECT_EQ(root.fFrame, (PMRect{0, 0, 200.5, 100}));
  EXPECT_EQ(root.fLabel, "Title");
  // The source says nothing of either state for the root, so both default to true.
  EXPECT_TRUE(root.fVisible);
  EXPECT_TRUE(root.fEnabled);
  ASSERT_EQ(root.fChildren.size(), 2u);

  const WidgetResource& button = root.fChildren[0];
  EXPECT_EQ(button.fWidgetID, 0xC305u);
  EXPECT_EQ(button.fName, "");
  // The source gives position and size, the frame holds edges: 10 + 30 = 40 and 20 + 0 = 20. A
  // size of zero is accepted; only a negative one is a fault.
  EXPECT_EQ(button.fFrame, (PMRect{10, 20, 40, 20}));
  // The escapes are resolved by now: the label is Go "now" followed by one backslash.
  EXPECT_EQ(button.fLabel, "Go \"now\"\\");
  EXPECT_FALSE(button.fVisible);
  EXPECT_FALSE(button.fEnabled);
  // Values of each kind are kept as text. An identifier becomes its number in decimal, so
  // kTestWidgetID, 0xC305, reads "49925".
  EXPECT_EQ(button.fProperties,
            (std::map<std::string, std::string>{
                {"max", "70"}, {"kind", "vertical"}, {"flag", "true"}, {"ref", "49925"}, {"neg", "-3.5"}}));

  const WidgetResource& named = root.fChildren[1];
  EXPECT_EQ(named.fWidgetID, 0u);
  EXPECT_EQ(named.fName, "Named");
  // A negative position is allowed: -5 + 1 = -4 and 1 + 1 = 2.
  EXPECT_EQ(named.fFrame, (PMRect{-5, 1, -4, 2}));
  EXPECT_EQ(named.fItems, (std::vector<std::string>{"First", "Zweite"}));
  ASSERT_EQ(named.fChildren.size(), 1u);
  EXPECT_EQ(named.fChildren[0].fFrame, (PMRect{0, 0, 2, 2}));

  ASSERT_EQ(data.fMenus.size(), 1u);
  EXPECT_EQ(data.fMenus[0].fAction, 0xC307u);
  EXPECT_EQ(data.fMenus[0].fComponentClass, 0xC302u);
  EXPECT_EQ(data.fMenus[0].fMenuPath, "Menu");
  EXPECT_EQ(data.fMenus[0].fLabel, "Entry");

  ASSERT_EQ(data.fStrings.size(), 2u);
  // The text used in the source is the key, so the item "Zweite" is looked up under that word in
  // both languages.
  EXPECT_EQ(data.fStrings["en_US"]["Zweite"], "Second");
  EXPECT_EQ(data.fStrings["ja_JP"]["Go \"now\"\\"], "実行");
  EXPECT_EQ(data.fStrings["ja_JP"].size(), 6u);
}

// Each case: a file with one fault, the line kedrc must name and a part of its message.
struct FaultCase {
  const char* fWhat;
  const char* fSource;
  // Counted from 1 over the line ends in fSource, blank lines included.
  int fLine;
  const char* fMessage;
};

const FaultCase kFaults[] = {
    {"unknown identifier", "plugin kTestPluginID \"P\"\n\nclass kNoSuchBoss { }\n", 3,
     "unknown identifier kNoSuchBoss"},
    {"unknown identifier deep in a widget",
     "plugin kTestPluginID \"P\"\nview kTestRsrcID VIEW\nwidget kTestDialogBoss {\n  at 0 0 size 1 1\n"
     "  widget kHostButtonBoss { id kMissingWidgetID at 0 0 size 1 1 }\n}\n",
     5, "unknown identifier kMissingWidgetID"},
    {"missing brace", "plugin kTestPluginID \"P\"\nclass kTestDialogBoss\n  IID_ITEST -> kTestImpl\n}\n", 3,
     "expected '{', found IID_ITEST"},
    {"missing arrow", "plugin kTestPluginID \"P\"\nclass kTestDialogBoss {\n  IID_ITEST kTestImpl\n}\n", 3,
     "expected '->', found kTestImpl"},
    {"unterminated string", "plugin kTestPluginID \"P\"\nmenu { label \"open\n}\n", 2, "unterminated string"},
    {"unknown escape", "plugin kTestPluginID \"P\\q\"\n", 1, "unknown escape \\q"},
    {"unexpected character", "plugin kTestPluginID \"P\"\n\n  ; \n", 3, "unexpected ;"},
    {"unknown statement", "plugin kTestPluginID \"P\"\ndialog kTestRsrcID\n", 2, "unknown statement dialog"},
    {"end of file inside a block", "plugin kTestPluginID \"P\"\nstrings en_US {\n  \"a\" = \"b\"\n", 4,
     "found the end of the file"},
    {"identifier of the wrong space",
     "plugin kTestPluginID \"P\"\nclass kTestDialogBoss {\n  kTestWidgetID -> kTestImpl\n}\n", 3,
     "kTestWidgetID is a WidgetID"},
    {"number where a name belongs", "plugin 49921 \"P\"\n", 1, "expected a PluginID by its name"},
    {"name whose value is no plain number",
     "plugin kTestPluginID \"P\"\nview kTestRsrcID VIEW\nwidget kTestDialogBoss { at 0 0 size 1 1 prop t = "
     "kComputedType }\n",
     3, "kComputedType"},
    {"widget without a frame",
     "plugin kTestPluginID \"P\"\nview kTestRsrcID VIEW\nwidget kTestDialogBoss {\n  at 0 0 size 9 9\n"
     "  widget kHostButtonBoss { name \"NoSize\" at 1 1 }\n}\n",
     5, "the widget has no frame"},
    {"negative size",
     "plugin kTestPluginID \"P\"\nview kTestRsrcID VIEW\nwidget kTestDialogBoss { at 0 0 size -1 1 }\n", 3,
     "cannot be negative"},
    {"attribute twice",
     "plugin kTestPluginID \"P\"\nview kTestRsrcID VIEW\nwidget kTestDialogBoss {\n  at 0 0 size 1 1\n  at 2 2\n}\n", 5,
     "at is given twice"},
    {"unknown attribute",
     "plugin kTestPluginID \"P\"\nview kTestRsrcID VIEW\nwidget kTestDialogBoss { colour \"red\" }\n", 3,
     "unknown widget attribute colour"},
    {"widget ID used twice in a view",
     "plugin kTestPluginID \"P\"\nview kTestRsrcID VIEW\nwidget kTestDialogBoss { at 0 0 size 9 9\n"
     "  widget kHostButtonBoss { id kTestWidgetID at 0 0 size 1 1 }\n  widget kHostButtonBoss { id kTestWidgetID at 0 "
     "0 size 1 1 }\n}\n",
     5, "kTestWidgetID is used by two widgets"},
    {"name used twice in a view",
     "plugin kTestPluginID \"P\"\nview kTestRsrcID VIEW\nwidget kTestDialogBoss { name \"A\" at 0 0 size 9 9\n"
     "  widget kHostButtonBoss { name \"A\" at 0 0 size 1 1 }\n}\n",
     4, "named \"A\""},
    {"view defined twice",
     "plugin kTestPluginID \"P\"\nview kTestRsrcID VIEW widget kTestDialogBoss { at 0 0 size 1 1 }\n"
     "view kTestRsrcID VIEW widget kTestDialogBoss { at 0 0 size 1 1 }\n",
     3, "defined twice"},
    {"resource type not four characters",
     "plugin kTestPluginID \"P\"\nview kTestRsrcID VIEWS widget kTestDialogBoss { at 0 0 size 1 1 }\n", 2,
     "four-character code"},
    {"class defined twice", "plugin kTestPluginID \"P\"\nclass kTestDialogBoss { }\nclass kTestDialogBoss { }\n", 3,
     "defined twice"},
    {"interface bound twice",
     "plugin kTestPluginID \"P\"\nclass kTestDialogBoss {\n  IID_ITEST -> kTestImpl\n  IID_ITEST -> kOtherImpl\n}\n", 4,
     "IID_ITEST is bound twice"},
    {"second plugin statement", "plugin kTestPluginID \"P\"\n\nplugin kTestPluginID \"Q\"\n", 3, "a second plugin"},
    {"menu without a label",
     "plugin kTestPluginID \"P\"\nmenu {\n  action kTestActionID component kTestDialogBoss in \"M\"\n}\n", 2,
     "the menu entry has no label"},
    {"bad locale", "plugin kTestPluginID \"P\"\nstrings english { }\n", 2, "expected a locale"},
    {"key twice in a table", "plugin kTestPluginID \"P\"\nstrings en_US {\n  \"a\" = \"1\"\n  \"a\" = \"2\"\n}\n", 4,
     "key \"a\" is given twice"},
    {"locale lacking a key",
     "plugin kTestPluginID \"P\"\nstrings en_US { \"a\" = \"1\" \"b\" = \"2\" }\n\nstrings ja_JP { \"a\" = \"一\" }\n",
     4, "the ja_JP table lacks the key \"b\""},
    {"label without translation",
     "plugin kTestPluginID \"P\"\nview kTestRsrcID VIEW\nwidget kTestDialogBoss { at 0 0 size 1 1\n  label "
     "\"Untranslated\" }\n"
     "strings en_US { \"a\" = \"1\" }\n",
     4, "\"Untranslated\" is not a key"},
    {"item without translation",
     "plugin kTestPluginID \"P\"\nview kTestRsrcID VIEW\nwidget kTestDialogBoss { at 0 0 size 1 1\n  items { \"a\"\n "
     "\"z\" } }\n"
     "strings en_US { \"a\" = \"1\" }\n",
     5, "\"z\" is not a key"},
    {"malformed number",
     "plugin kTestPluginID \"P\"\nview kTestRsrcID VIEW\nwidget kTestDialogBoss { at 0 12px size 1 1 }\n", 3,
     "malformed number 12p"},
};

TEST_F(KedrcTest, ReportsEachFaultAtItsLineAndWritesNothing) {
  for (const FaultCase& c : kFaults) {
    SCOPED_TRACE(c.fWhat);
    // Run leaves old outputs alone, so without this an output wrongly written for one case would
    // fail the cases after it too. Removing a file that is not there is no error.
    fs::remove(fDir / "out.cpp");
    fs::remove(fDir / "out.bin");
    Result r = Run(c.fSource);
    // EXPECT rather than ASSERT, so that one failing case does not keep the rest of the table from
    // running.
    EXPECT_EQ(r.fExit, 1);
    EXPECT_NE(r.fErrors.find(Where(c.fLine)), std::string::npos)
        << "expected " << Where(c.fLine) << " in: " << r.fErrors;
    EXPECT_NE(r.fErrors.find("error: "), std::string::npos) << r.fErrors;
    EXPECT_NE(r.fErrors.find(c.fMessage), std::string::npos) << "expected \"" << c.fMessage << "\" in: " << r.fErrors;
    EXPECT_FALSE(r.fWroteOutput);
  }
}

TEST_F(KedrcTest, ReportsFaultsOfTheFileAsAWholeAndOfTheHeaders) {
  // The missing statement has no place in the source, so the message names the file without a line
  // number.
  Result noPlugin = Run("class kTestDialogBoss { }\n");
  EXPECT_EQ(noPlugin.fExit, 1);
  EXPECT_NE(noPlugin.fErrors.find("fixture.kres: error: no plugin statement"), std::string::npos) << noPlugin.fErrors;

  // The header gives this name the value 0xC302, so 0xC399 contradicts it. The message has to name
  // both places, the new one and the first.
  Write("clash.h", "constexpr ClassID kTestDialogBoss = 0xC399;\n");
  Result clash = Run("plugin kTestPluginID \"P\"\n", {"clash.h"});
  EXPECT_EQ(clash.fExit, 1);
  EXPECT_NE(clash.fErrors.find("clash.h:1: error: kTestDialogBoss is defined again with another value (first at "),
            std::string::npos)
      << clash.fErrors;
  // kTestDialogBoss stands on the fifth line of kIdsHeader; a line added above it there changes
  // this number.
  EXPECT_NE(clash.fErrors.find("ids.h:5)"), std::string::npos) << clash.fErrors;

  Write("same.h", "constexpr ClassID kTestDialogBoss = 0xC302;\n");
  EXPECT_EQ(Run("plugin kTestPluginID \"P\"\n", {"same.h"}).fExit, 0) << "a repeated identical definition is fine";

  // The source is valid and ids.h is present, so the unreadable extra header alone causes the
  // failure.
  Result missing = Run("plugin kTestPluginID \"P\"\n", {"absent.h"});
  EXPECT_EQ(missing.fExit, 1);
  EXPECT_NE(missing.fErrors.find("absent.h: error: cannot read the identifier header"), std::string::npos)
      << missing.fErrors;
}

// Calls the program directly, because Run always supplies the full set of options.
TEST_F(KedrcTest, RefusesIncompleteCommandLines) {
  std::string kedrc = std::string(KED_BINARY_DIR) + "/host/tools/kedrc/kedrc";
  // No arguments, no --ids option, and --ids without its value. The strings are wrapped in
  // std::string so that the list has elements of one type that the loop variable can bind to.
  for (const std::string& args :
       {std::string(""), std::string(" in.kres --out x.cpp"), std::string(" in.kres --ids")}) {
    SCOPED_TRACE(args);
    int status = std::system((kedrc + args + " 2>/dev/null").c_str());
    // Exit code 2, not 1, tells a wrong call from a faulty source.
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2);
  }
}

}  // namespace
