/*
 * Opens a known document for each test and gives the tests short ways to read and change it. The
 * helpers for tables and undo go through Owner(), so they follow the tables from the front
 * document to the defaults' workspace once no document is open. Those for stories and the
 * selection go through Doc() and need an open document. SetUp uses the same helpers to build the
 * content, then wipes the traces of having done so. TearDown closes the documents and the
 * workspace while the session still exists.
 */
#include "DocumentFixture.h"

#include <cstdlib>

#include "ICommand.h"
#include "InterfacePtr.h"
#include "UserSets.h"
#include "doc/Documents.h"
#include "text/KinsokuTableList.h"
#include "text/StoryText.h"

void DocumentFixture::SetUp() {
  HostFixture::SetUp();
  // The new document has to be in front before the next line, since AddUserSet() finds its list
  // through Owner().
  Document& doc = session().Service<Documents>().NewDocument();
  const UID mine = AddUserSet("Mine", {U"、。", U"「（", U"、。", U"—…"});
  AddUserSet("Second", {U"abc", U"", U"", U""});
  StoryText* first = doc.Story(0);
  ASSERT_NE(first, nullptr);
  first->SetText(WideString("日本語の文章です。"));
  first->SetSet(0, 4, mine);
  doc.AddStory(WideString("中文文本。"), TableUID("kSimpChineseKinsokuName"));
  doc.Select(0, 0, 3);
  // The sets above were added by undoable writes. Without this, UndoDepth() would start above 0
  // and a test's Undo() could take the fixture's own content apart.
  doc.GetDatabase().ClearHistory();
  doc.SetModified(false);
}

void DocumentFixture::TearDown() {
  // Without a session there is nothing to close, as after a setup that failed early.
  if (fSession) {
    Documents& documents = session().Service<Documents>();
    documents.CloseAll();
    documents.CloseDefaults();
  }
  HostFixture::TearDown();
}

Document& DocumentFixture::Doc() {
  Document* front = session().Service<Documents>().Front();
  if (!front) {
    ADD_FAILURE() << "Doc(): no document is open";
    // A failure record alone does not stop the test, and a reference cannot be null, so there is
    // nothing to return.
    std::abort();
  }
  return *front;
}

DocumentBase& DocumentFixture::Owner() {
  Documents& documents = session().Service<Documents>();
  if (Document* front = documents.Front()) return *front;
  return documents.Defaults();
}

IKinsokuTableList* DocumentFixture::List() {
  return Owner().GetTableList();
}

UID DocumentFixture::TableUID(const std::string& name) {
  IKinsokuTableList* list = List();
  return list ? list->GetTableUIDByName(KedString(name)) : kInvalidUID;
}

UID DocumentFixture::AddUserSet(const std::string& name, const std::array<std::u32string, 4>& classes) {
  return AddUserSetTo(List(), name, classes);
}

std::u32string DocumentFixture::TableChars(UID table, int32 list) {
  IKinsokuTableList* tables = List();
  if (!tables) return {};
  // Instantiate() gives a counted reference, which the InterfacePtr takes over and releases. If it
  // gives null, the result is empty, just like that of a table whose class holds no characters.
  InterfacePtr<IKinsokuTable> t(
      static_cast<IKinsokuTable*>(tables->GetDataBase()->Instantiate(table, IID_IKINSOKUTABLE)));
  std::u32string out;
  if (!t) return out;
  for (int32 i = 0; i < t->GetCharCount(list); ++i) out.push_back(t->GetNthChar(list, i));
  return out;
}

void DocumentFixture::RenameTable(UID table, const std::string& newName) {
  IKinsokuTableList* tables = List();
  if (!tables) return;
  InterfacePtr<ISetNameData> name(
      static_cast<ISetNameData*>(tables->GetDataBase()->Instantiate(table, IID_ISETNAMEDATA)));
  if (name) name->SetName(KedString(newName));
}

void DocumentFixture::SelectText(int32 story, int32 start, int32 end) {
  Doc().Select(story, start, end);
}

void DocumentFixture::SelectNothing() {
  Doc().SelectNothing();
}

UID DocumentFixture::SetAt(int32 story, int32 index) {
  StoryText* text = Doc().Story(story);
  // A story that does not exist reads the same as a run that names no set, so check the index if
  // the difference matters.
  return text ? text->GetSetAt(index) : kInvalidUID;
}

void DocumentFixture::SetRunSet(int32 story, int32 start, int32 end, UID table) {
  if (StoryText* text = Doc().Story(story)) text->SetSet(start, end, table);
}

int32 DocumentFixture::UndoDepth() {
  return Owner().UndoDepth();
}

void DocumentFixture::Undo() {
  Owner().Undo();
}

void DocumentFixture::Redo() {
  Owner().Redo();
}

void DocumentFixture::CloseDocument() {
  Documents& documents = session().Service<Documents>();
  // Does nothing when no document is open. After the last one closes, Owner() answers with the
  // defaults' workspace, and Doc() must not be called.
  if (Document* front = documents.Front()) documents.Close(*front);
}
