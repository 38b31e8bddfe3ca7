// A document: its kinsoku tables (the built-in sets beside its own), its text as stories with
// kinsoku-set runs, and its selection (on a kSelectionBoss that lives as long as the document).
//
// Choices of this host: a new document's selection is a caret at the start of its first story;
// closing a document releases its selection and every record (the database goes with it).
// The measure (characters per line, 1 to 200; 20 for a new document) is how the document's text
// is composed and is stored with it, but it is no undo step: it is not the text itself, and undo
// takes back what was done to the text and its sets. Changing it makes the document modified
// until it is saved or the measure is set back.
#pragma once

#include <string>

#include "WideString.h"
#include "doc/DocumentBase.h"
#include "doc/Measure.h"

class SelectionManager;
class StoryList;
class StoryText;

class Document : public DocumentBase {
 public:
  // An empty database (for storage to fill) and a selection of nothing.
  explicit Document(Session& session);
  ~Document() override;

  // A new document: the root with the built-in sets, one empty story, the caret in it; no undo
  // history, not modified.
  void InitNew();
  // Only the root with the built-in sets (for documents that bring their own stories).
  void InitRoot() { MakeRoot(kDocumentBoss); }

  StoryList* GetStoryList() const;
  int32 StoryCount() const;
  UID StoryUID(int32 index) const;      // 0 out of range
  StoryText* Story(int32 index) const;  // nil out of range
  // Appends a story with text as one run naming set; an undoable write. Answers its UID.
  UID AddStory(const WideString& text, UID set = kInvalidUID);

  // The selection boss (kSelectionBoss), not counted.
  Boss* GetSelectionBoss() const { return fSelection; }
  SelectionManager& Selection() const;
  // Characters start..end of the index-th story (end == start: a caret).
  void Select(int32 storyIndex, int32 start, int32 end);
  void SelectNothing();

  int32 GetMeasure() const { return fMeasure; }
  // False (nothing changes) outside Measure::kMin..kMax.
  bool SetMeasure(int32 measure);
  // The measure asked for as the program opens the document (kedhost --measure): a change like
  // SetMeasure for a document read from a file; a document made unchanged and never stored (the
  // sample) is made with it, unmodified.
  void OpenAtMeasure(int32 measure);

  bool IsModified() const override;
  void SetModified(bool modified) override;

  // What the window shows as its title: the title set, else the file's name, else "Untitled".
  std::string GetTitle() const;
  void SetTitle(std::string title) { fTitle = std::move(title); }

 private:
  Boss* fSelection = nullptr;
  std::string fTitle;
  int32 fMeasure = Measure::kDefault;
  int32 fSavedMeasure = Measure::kDefault;
};
