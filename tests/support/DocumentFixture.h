// A session with the module loaded and a test document open as the front document.
// The document holds the five built-in sets and two user sets, stories with attribute runs and a
// selection. Implemented with the host's text model (host/text).
#pragma once

#include <array>
#include <string>

#include "HostFixture.h"
#include "IKinsokuTable.h"

class Document;
class DocumentBase;

class DocumentFixture : public HostFixture {
 protected:
  // Opens the test document:
  //   user sets (in this order): "Mine" with classes {"、。", "「（", "、。", "—…"} and "Second"
  //   with {"abc", "", "", ""}; then the five built-in sets; the default is Japanese hard;
  //   story 0: "日本語の文章です。" (9 characters), run 0..4 naming "Mine", run 4..9 naming no set;
  //   story 1: "中文文本。" (5 characters), one run naming kSimpChineseKinsokuName;
  //   the selection: story 0, characters 0 to 3 (inside the "Mine" run).
  // The document starts without undo history and unmodified. The helpers below that change it
  // (AddUserSet, RenameTable, SetRunSet) do so through the host's ordinary undoable writes, one
  // step each. Those about tables and undo work on the current owner of the tables: the front
  // document, or the defaults' workspace once the document is closed.
  // TearDown closes every document and the workspace before the account is checked.
  void SetUp() override;
  void TearDown() override;

  Document& Doc();
  IKinsokuTableList* List();              // the front document's list; not counted
  UID TableUID(const std::string& name);  // 0 when none
  UID AddUserSet(const std::string& name, const std::array<std::u32string, 4>& classes);
  std::u32string TableChars(UID table, int32 list);
  // Renames a table behind the set manager's back (as another host client would).
  void RenameTable(UID table, const std::string& newName);
  // Selects characters start..end of a story (end == start: a caret).
  void SelectText(int32 story, int32 start, int32 end);
  // No text selected: nothing can take text attributes.
  void SelectNothing();
  // The kinsoku set that the run covering character index of a story names (0: none).
  UID SetAt(int32 story, int32 index);
  void SetRunSet(int32 story, int32 start, int32 end, UID table);
  int32 UndoDepth();
  void Undo();
  void Redo();
  // Closes the front document (the defaults' workspace then owns the tables).
  void CloseDocument();
  // The front document, or the defaults' workspace when no document is open.
  DocumentBase& Owner();
};
