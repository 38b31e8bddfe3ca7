/*
 * Turns the bytes of a file or of the clipboard into characters and puts them into a document.
 * Both entry points first make every check that can refuse the text, then change the document
 * inside one database sequence, and set the caret once the sequence has ended. AddStory does the
 * last two for an import and for a paste with no story selected; a paste into a story replaces the
 * range itself.
 */
#include "doc/TextInsertion.h"

#include <new>

#include "doc/Document.h"
#include "doc/FileForReading.h"
#include "doc/PlainText.h"
#include "doc/StoreCheck.h"
#include "doc/UndoName.h"
#include "text/KinsokuTableList.h"
#include "text/SelectionManager.h"
#include "text/StoryText.h"

namespace {

const std::string kTooLong = "a story holds at most " + std::to_string(StoreCheck::kMaxStoryLength) + " characters";

UID DefaultSet(const Document& doc) {
  const KinsokuTableList* list = doc.GetTableList();
  return list ? list->GetDefaultTableUID() : kInvalidUID;
}

// "/a/b.txt" gives "b.txt"; a path without a slash is returned whole.
std::string FileName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A new story holding text at the end of doc, the caret at its start: one step called name.
void AddStory(Document& doc, const std::u32string& text, const UndoName& name) {
  Database& db = doc.GetDatabase();
  db.BeginSequence();
  // The name is given inside the sequence, because UndoHistory drops a name that comes while no
  // step is open.
  db.NameStep(name);
  doc.AddStory(WideString(text), DefaultSet(doc));
  db.EndSequence();
  // The new story is the last one, so its index is the count after the insertion less one.
  doc.Select(doc.StoryCount() - 1, 0, 0);
}

}  // namespace

namespace TextInsertion {

bool ImportFile(Document& doc, const std::string& path, std::string* message) {
  const std::string cannot = "Cannot import \"" + path + "\": ";
  FileForReading file;
  std::string bytes;
  // Each character takes at most four bytes: a larger file cannot be one story.
  if (!file.Open(path, message)) return false;
  if (file.Size() > 4 * uint64_t(StoreCheck::kMaxStoryLength)) {
    *message = cannot + "it is too large (" + std::to_string(file.Size()) + " bytes; " + kTooLong + ").";
    return false;
  }
  std::u32string text;
  std::string why;
  // Reading and decoding both allocate in proportion to the file. Running out of memory becomes a
  // message here, while doc is still untouched.
  try {
    if (!file.ReadAt(0, size_t(file.Size()), &bytes, message)) return false;
    if (!PlainText::Read(bytes, &text, &why)) {
      *message = cannot + "it " + why + ".";
      return false;
    }
  } catch (const std::bad_alloc&) {
    *message = cannot + "there is not enough memory.";
    return false;
  }
  // Takes off one line end at most: "a\r\r" becomes "a\r". It comes before the length check, so a
  // text of exactly the greatest length plus a closing line end is accepted.
  if (!text.empty() && text.back() == U'\r') text.pop_back();
  // The check on bytes lets a file of one-byte characters through at up to four times the limit,
  // so the characters are counted here.
  if (text.size() > StoreCheck::kMaxStoryLength) {
    *message = cannot + "it holds " + std::to_string(text.size()) + " characters; " + kTooLong + ".";
    return false;
  }
  AddStory(doc, text, {UndoNames::kImportText, KedString(FileName(path))});
  return true;
}

bool Paste(Document& doc, std::string_view utf8, std::string* message) {
  std::u32string text;
  std::string why;
  if (!PlainText::Read(utf8, &text, &why)) {
    *message = "Cannot paste: the clipboard's text " + why + ".";
    return false;
  }
  if (text.empty()) {
    *message = "Cannot paste: the clipboard holds no text.";
    return false;
  }
  const UndoName name{UndoNames::kPaste, KedString()};
  SelectionManager& selection = doc.Selection();
  StoryText* story = selection.GetStory();
  if (!story) {
    if (text.size() > StoreCheck::kMaxStoryLength) {
      *message =
          "Cannot paste: the clipboard's text holds " + std::to_string(text.size()) + " characters; " + kTooLong + ".";
      return false;
    }
    AddStory(doc, text, name);
    return true;
  }
  int32 start = 0, end = 0;
  selection.GetRange(&start, &end);
  // The selected characters go away, so they do not count: a story of 10 with 2 to 5 selected and
  // 4 pasted gives 10 - 3 + 4 = 11.
  const size_t length = size_t(story->Length() - (end - start)) + text.size();
  if (length > StoreCheck::kMaxStoryLength) {
    *message = "Cannot paste: the story would hold " + std::to_string(length) + " characters; " + kTooLong + ".";
    return false;
  }
  Database& db = doc.GetDatabase();
  db.BeginSequence();
  db.NameStep(name);
  story->Replace(start, end, WideString(text), DefaultSet(doc));
  db.EndSequence();
  // Counted from start, since end belongs to the text before the replacement: 4 characters pasted
  // over 2 to 5 leave the caret at 6.
  const int32 caret = start + int32(text.size());
  selection.Select(selection.GetStoryUID(), caret, caret);
  return true;
}

}  // namespace TextInsertion
