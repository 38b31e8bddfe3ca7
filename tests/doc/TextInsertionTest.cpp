// Text from outside: plain text read as a story's text, a text file imported as a new story and
// the clipboard's text pasted at the selection, each one undo step that names the document's
// default set; and what is refused, with why, leaving the document as it was.
#include <sys/stat.h>
#include <unistd.h>

#include "StoreTestFiles.h"
#include "TextModelTest.h"
#include "doc/DocumentStore.h"
#include "doc/PlainText.h"
#include "doc/StoreCheck.h"
#include "doc/TextInsertion.h"
#include "doc/UndoName.h"
#include "text/SelectionManager.h"

namespace {

using storetest::ScratchFolder;

// Checks how outside text becomes story text, in two layers. PlainText::Read turns bytes into
// characters with paragraph ends, or says why it can't; TextInsertion::ImportFile and Paste put
// such text into a document and wrap the reason in a message of their own. The later tests work on
// a fixture document of two stories, and look at text, runs, selection and undo depth together,
// because one insertion changes them all in a single undo step. Refusals must leave the stories
// and the undo history alone.
TEST(PlainTextTest, LineEndsBecomeParagraphEndsAndTheRestStaysAsItIs) {
  struct Case {
    const char* fWhat;
    std::string fBytes;
    std::u32string fText;
  };
  // A CR LF pair counts as one line end, so "a\r\n\r\nb" gives two paragraph ends and not four.
  // Read keeps a line end that closes the text; dropping it is left to the import. Some literals
  // are split because a hex escape takes in every hex digit after it: "\x85b" would be read as one
  // escape.
  const Case cases[] = {
      {"LF", "一\n二\n", U"一\r二\r"},
      {"CR LF", "一\r\n二\r\n", U"一\r二\r"},
      {"a lone CR", "一\r二", U"一\r二"},
      {"CR LF, CR and LF mixed, and blank lines", "a\r\n\r\nb\rc\n\nd", U"a\r\rb\rc\r\rd"},
      {"NEL and the paragraph separator",
       "a\xc2\x85"
       "b\xe2\x80\xa9"
       "c",
       U"a\rb\rc"},
      {"the line separator is a forced line break",
       "a\xe2\x80\xa8"
       "b",
       U"a\nb"},
      {"a byte-order mark is no character",
       "\xef\xbb\xbf"
       "禁則",
       U"禁則"},
      {"a byte-order mark inside stays", "a\xef\xbb\xbf", U"a\uFEFF"},
      {"tabs, U+FFFD and characters beyond the BMP", "\t\xef\xbf\xbd\xf0\xa0\x80\x8b", U"\t\uFFFD\U0002000B"},
      {"nothing", "", U""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fWhat);
    std::u32string text;
    std::string why;
    ASSERT_TRUE(PlainText::Read(c.fBytes, &text, &why)) << why;
    EXPECT_EQ(text, c.fText);
  }
}

TEST(PlainTextTest, BytesThatAreNoTextSayWhyAndWhere) {
  struct Case {
    const char* fWhat;
    std::string fBytes;
    // The reason has no subject, so that a caller can put its own in front: "it" for a file, "the
    // clipboard's text" for a paste.
    std::string fWhy;
  };
  const Case cases[] = {
      {"a stray byte", "ok\nok\n\xff", "is not UTF-8 text: byte 0xFF on line 3 is no part of a UTF-8 character"},
      {"a character cut short", "日本\xe8\xaa",
       "is not UTF-8 text: byte 0xE8 on line 1 is no part of a UTF-8 character"},
      {"an overlong '/'", "a\r\n\xc0\xaf", "is not UTF-8 text: byte 0xC0 on line 2 is no part of a UTF-8 character"},
      {"a surrogate", "\xed\xa0\x80", "is not UTF-8 text: byte 0xED on line 1 is no part of a UTF-8 character"},
      {"Latin-1", "caf\xe9", "is not UTF-8 text: byte 0xE9 on line 1 is no part of a UTF-8 character"},
      {"a NUL", std::string("a\nb\0c", 5), "holds a NUL character on line 2"},
      {"UTF-16, little-endian",
       std::string("\xff\xfe"
                   "a\0",
                   4),
       "is UTF-16 text, not UTF-8"},
      {"UTF-16, big-endian", std::string("\xfe\xff\0a", 4), "is UTF-16 text, not UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fWhat);
    // Filled beforehand to show that a failed read leaves the caller's text untouched.
    std::u32string text = U"kept";
    std::string why;
    EXPECT_FALSE(PlainText::Read(c.fBytes, &text, &why));
    EXPECT_EQ(why, c.fWhy);
    EXPECT_EQ(text, U"kept");
  }
}

// Adds a scratch folder and short readers of the document's state to the text model's fixture, so
// that each expectation fits on a line.
class TextInsertionTest : public TextModelTest {
 protected:
  // Returns the path, so that a table of cases can make its files while it is being built.
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = fFolder / name;
    WriteBytes(path, bytes);
    return path;
  }
  std::string UndoName() {
    // Inside this class the plain name means the method, so the type needs the leading colons.
    const ::UndoName* name = DB().NextUndoName();
    return name ? name->Shown(session().Service<Translations>()) : "(none)";
  }
  // One element for each character, so sizes and indexes here are the same offsets that runs and
  // selections use.
  std::u32string Text(int32 story) { return Doc().Story(story)->GetText().Chars(); }
  // The selection as story index, start, end.
  std::array<int32, 3> Selection() {
    // The selection knows its story by UID; the loop turns that into an index, which is -1 when no
    // story of the document matches.
    int32 start = 0, end = 0;
    Doc().Selection().GetRange(&start, &end);
    for (int32 i = 0; i < Doc().StoryCount(); ++i)
      if (Doc().StoryUID(i) == Doc().Selection().GetStoryUID()) return {i, start, end};
    return {-1, start, end};
  }

  ScratchFolder fFolder;
};

TEST_F(TextInsertionTest, AnImportedFileIsANewStoryInTheDefaultSetAndOneUndoStep) {
  const std::string path =
      Write("chapter one.txt", "\xef\xbb\xbf第一章\r\n「吾輩は猫である。」\r\n\r\n名前はまだ無い。\r\n");
  std::string message;
  ASSERT_TRUE(TextInsertion::ImportFile(Doc(), path, &message)) << message;
  ASSERT_EQ(Doc().StoryCount(), 3);
  // The last line end closes the last paragraph; the blank line between stays an empty one.
  EXPECT_EQ(Text(2), U"第一章\r「吾輩は猫である。」\r\r名前はまだ無い。");
  const UID hard = TableUID("kHardKinsokuName");
  // One run over the whole text, paragraph ends included: 24 characters here, so 0..24.
  EXPECT_EQ(Runs(2), (std::vector<StoryRun>{{0, int32(Text(2).size()), hard}}));
  EXPECT_EQ(Selection(), (std::array<int32, 3>{2, 0, 0})) << "the caret at the start of the new story";
  // Making the story, giving it its set and moving the selection count as one step together.
  EXPECT_EQ(UndoDepth(), 1);
  // The name shows the file's own name without its folder.
  EXPECT_EQ(UndoName(), "Import Text \"chapter one.txt\"");
  EXPECT_TRUE(Doc().IsModified());

  Undo();
  EXPECT_EQ(Doc().StoryCount(), 2);
  EXPECT_FALSE(Doc().IsModified());
  Redo();
  ASSERT_EQ(Doc().StoryCount(), 3);
  // Redo must bring back the run's set along with the text.
  EXPECT_EQ(Runs(2).front().fSet, hard);
}

TEST_F(TextInsertionTest, AFileThatCannotBeImportedSaysWhyAndChangesNothing) {
  const std::string folder = fFolder / "a folder";
  ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
  // A sparse file one byte past what four bytes a character could make one story of.
  const std::string huge = fFolder / "huge.txt";
  WriteBytes(huge, "");
  // truncate lengthens the empty file without writing data. Its bytes read as NULs, so getting the
  // size message and not the one about a NUL shows that the size is judged first. With 16777216
  // characters of at most four bytes each, the limit is 67108864 bytes, and this file has
  // 67108865.
  ASSERT_EQ(::truncate(huge.c_str(), off_t(4 * uint64_t(StoreCheck::kMaxStoryLength) + 1)), 0);
  struct Case {
    const char* fWhat;
    std::string fPath;
    std::string fMessage;
  };
  // The message for a missing file is given only up to the colon, because the system's own wording
  // follows; this is why the loop compares just the beginning of each message.
  const Case cases[] = {
      {"no such file", fFolder / "missing.txt", "Cannot open \"" + fFolder / "missing.txt" + "\": "},
      {"a folder", folder, "Cannot open \"" + folder + "\": it is not a file."},
      {"invalid UTF-8", Write("latin1.txt", "caf\xe9\n"),
       "Cannot import \"" + fFolder / "latin1.txt" +
           "\": it is not UTF-8 text: byte 0xE9 on line 1 is no part of a UTF-8 character."},
      {"a NUL", Write("nul.txt", std::string("one\ntwo\0", 8)),
       "Cannot import \"" + fFolder / "nul.txt" + "\": it holds a NUL character on line 2."},
      {"UTF-16",
       Write("utf16.txt", std::string("\xff\xfe"
                                      "a\0",
                                      4)),
       "Cannot import \"" + fFolder / "utf16.txt" + "\": it is UTF-16 text, not UTF-8."},
      {"too large to be one story", huge,
       "Cannot import \"" + huge + "\": it is too large (67108865 bytes; a story holds at most 16777216 characters)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fWhat);
    std::string message;
    EXPECT_FALSE(TextInsertion::ImportFile(Doc(), c.fPath, &message));
    EXPECT_EQ(message.substr(0, c.fMessage.size()), c.fMessage);
    EXPECT_EQ(Doc().StoryCount(), 2);
    EXPECT_EQ(UndoDepth(), 0);
  }
  if (::geteuid() != 0) {  // root reads every file
    const std::string locked = Write("locked.txt", "text");
    ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
    std::string message;
    EXPECT_FALSE(TextInsertion::ImportFile(Doc(), locked, &message));
    EXPECT_NE(message.find("Cannot open \"" + locked + "\""), std::string::npos) << message;
  }
}

// A novel of several megabytes is one story, read in one pass: a paste into it and its undo are
// each one step, and the document saves and reads it back whole.
TEST_F(TextInsertionTest, ANovelOfSeveralMegabytesIsOneStory) {
  std::string novel;
  // 33 characters of three bytes and a line end make 100 bytes, so the loop stops at 60,000
  // paragraphs, exactly 6,000,000 bytes.
  const std::string paragraph = "吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。\n";
  while (novel.size() < 6'000'000) novel += paragraph;
  const std::u32string one = PlainText::WithParagraphs(DecodeUTF8(paragraph));
  // Divides without remainder, since the novel is built of whole paragraphs.
  const size_t paragraphs = novel.size() / paragraph.size();
  std::string message;
  ASSERT_TRUE(TextInsertion::ImportFile(Doc(), Write("novel.txt", novel), &message)) << message;
  // Each paragraph is 34 characters with its end, and the import drops the very last end: 60,000 *
  // 34 - 1 = 2,039,999.
  ASSERT_EQ(Text(2).size(), paragraphs * one.size() - 1);
  Doc().Select(2, 10, 20);
  ASSERT_TRUE(TextInsertion::Paste(Doc(), "挿入", &message)) << message;
  // Ten selected characters go and the two pasted ones come in.
  EXPECT_EQ(Text(2).size(), paragraphs * one.size() - 1 - 10 + 2);
  // The import and the paste; selecting in between adds no step.
  EXPECT_EQ(UndoDepth(), 2);
  Undo();
  EXPECT_EQ(Text(2).size(), paragraphs * one.size() - 1);
  const std::string saved = fFolder / "novel.kdoc";
  ASSERT_TRUE(DocumentStore::Save(Doc(), saved).fOK);
  StoreResult result;
  auto back = DocumentStore::Open(session(), saved, &result);
  ASSERT_TRUE(back) << result.Describe();
  EXPECT_EQ(back->Story(2)->GetText(), Doc().Story(2)->GetText());
}

TEST_F(TextInsertionTest, APasteReplacesTheSelectionOrGoesInAtTheCaretInTheDefaultSet) {
  // Story 0: "日本語の文章です。", 0..4 "Mine", 4..9 no set; the default set is Japanese hard.
  const UID mine = TableUID("Mine");
  const UID hard = TableUID("kHardKinsokuName");
  struct Case {
    const char* fWhat;
    int32 fStart, fEnd;
    std::string fClipboard;
    std::u32string fText;
    // The runs expected afterwards, covering the text without gaps; a set of 0 means no set.
    std::vector<StoryRun> fRuns;
    int32 fCaret;
  };
  // In the first case, three characters at 2 cut "Mine" 0..4 into 0..2 and 5..7, and the run
  // without a set moves from 4..9 to 7..12. In the second, 3..6 is replaced by one character, so
  // "Mine" loses its last character, the other run its first two, and the text shrinks from 9 to
  // 7. The last case keeps its closing paragraph end, which an import would drop.
  const Case cases[] = {
      {"a caret inside a run splits it",
       2,
       2,
       "新しい",
       U"日本新しい語の文章です。",
       {{0, 2, mine}, {2, 5, hard}, {5, 7, mine}, {7, 12, 0}},
       5},
      {"a selection across two runs", 3, 6, "X", U"日本語Xです。", {{0, 3, mine}, {3, 4, hard}, {4, 7, 0}}, 4},
      {"the whole story", 0, 9, "全部", U"全部", {{0, 2, hard}}, 2},
      {"at the start", 0, 0, "「", U"「日本語の文章です。", {{0, 1, hard}, {1, 5, mine}, {5, 10, 0}}, 1},
      {"at the end, line ends kept",
       9,
       9,
       "\r\n次\r\n",
       U"日本語の文章です。\r次\r",
       {{0, 4, mine}, {4, 9, 0}, {9, 12, hard}},
       12},
  };
  // The cases share one document, so each ends with an undo that must restore text and runs
  // exactly; otherwise the next case's offsets would be wrong.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fWhat);
    Doc().Select(0, c.fStart, c.fEnd);
    std::string message;
    ASSERT_TRUE(TextInsertion::Paste(Doc(), c.fClipboard, &message)) << message;
    EXPECT_EQ(Text(0), c.fText);
    EXPECT_EQ(Runs(0), c.fRuns);
    EXPECT_EQ(Selection(), (std::array<int32, 3>{0, c.fCaret, c.fCaret})) << "the caret after the pasted text";
    EXPECT_EQ(UndoDepth(), 1);
    EXPECT_EQ(UndoName(), "Paste");
    Undo();
    EXPECT_EQ(Text(0), U"日本語の文章です。");
    EXPECT_EQ(Runs(0), (std::vector<StoryRun>{{0, 4, mine}, {4, 9, 0}}));
    EXPECT_EQ(UndoDepth(), 0);
  }
}

TEST_F(TextInsertionTest, APasteWithNothingSelectedIsANewStory) {
  Doc().SelectNothing();
  std::string message;
  ASSERT_TRUE(TextInsertion::Paste(Doc(), "一\n二", &message)) << message;
  ASSERT_EQ(Doc().StoryCount(), 3);
  EXPECT_EQ(Text(2), U"一\r二");
  EXPECT_EQ(Runs(2), (std::vector<StoryRun>{{0, 3, TableUID("kHardKinsokuName")}}));
  // A new story gets the caret at its start, as after an import, whereas a paste into an existing
  // story leaves it behind the pasted text.
  EXPECT_EQ(Selection(), (std::array<int32, 3>{2, 0, 0}));
  EXPECT_EQ(UndoName(), "Paste");
}

TEST_F(TextInsertionTest, WhatCannotBePastedSaysWhyAndChangesNothing) {
  struct Case {
    const char* fWhat;
    std::string fClipboard;
    std::string fMessage;
  };
  // A byte-order mark is dropped on reading, so a clipboard with nothing else counts as empty.
  // These messages hold no wording from the system and are compared whole.
  const Case cases[] = {
      {"nothing", "", "Cannot paste: the clipboard holds no text."},
      {"only a byte-order mark", "\xef\xbb\xbf", "Cannot paste: the clipboard holds no text."},
      {"a NUL", std::string("a\0", 2), "Cannot paste: the clipboard's text holds a NUL character on line 1."},
      {"no UTF-8", "\x80",
       "Cannot paste: the clipboard's text is not UTF-8 text: byte 0x80 on line 1 is no part of "
       "a UTF-8 character."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fWhat);
    std::string message;
    EXPECT_FALSE(TextInsertion::Paste(Doc(), c.fClipboard, &message));
    EXPECT_EQ(message, c.fMessage);
    EXPECT_EQ(Text(0), U"日本語の文章です。");
    EXPECT_EQ(UndoDepth(), 0);
  }
}

}  // namespace
