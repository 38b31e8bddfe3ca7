/*
 * Adds stories, a selection and a measure to what DocumentBase holds. Stories are records reached
 * through the root's StoryList, so adding one goes through the database's undo history, while the
 * selection is a boss of its own and the measure a plain field compared with its saved value.
 */
#include "doc/Document.h"

#include "runtime/Boss.h"
#include "runtime/Session.h"
#include "text/SelectionManager.h"
#include "text/StoryList.h"
#include "text/StoryText.h"

Document::Document(Session& session) : DocumentBase(session), fSelection(Boss::Create(session, kSelectionBoss)) {
  if (SelectionManager* s = SelectionManager::Of(fSelection)) s->SetDataBase(&GetDatabase());
}

Document::~Document() {
  // Others may hold the selection's boss past the release below, so it must first let go of the
  // database.
  if (SelectionManager* s = SelectionManager::Of(fSelection)) s->SetDataBase(nullptr);
  if (fSelection) fSelection->Release();
}

void Document::InitNew() {
  InitRoot();
  AddStory(WideString());
  Select(0, 0, 0);
  // Comes after the first story is added, so that undo cannot take that story away.
  GetDatabase().ClearHistory();
  SetModified(false);
}

StoryList* Document::GetStoryList() const {
  return StoryList::Of(GetRoot());
}

int32 Document::StoryCount() const {
  StoryList* list = GetStoryList();
  return list ? list->GetStoryCount() : 0;
}

UID Document::StoryUID(int32 index) const {
  StoryList* list = GetStoryList();
  return list ? list->GetNthStoryUID(index) : kInvalidUID;
}

StoryText* Document::Story(int32 index) const {
  UID uid = StoryUID(index);
  return uid ? GetDatabase().Get<StoryText>(uid) : nullptr;
}

UID Document::AddStory(const WideString& text, UID set) {
  StoryList* list = GetStoryList();
  if (!list) return kInvalidUID;
  Database& db = GetDatabase();
  // Record, text and list entry become one step, so a single undo removes the whole story.
  db.BeginSequence();
  UID uid = db.NewRecord(kStoryBoss);
  if (StoryText* story = uid ? db.Get<StoryText>(uid) : nullptr) {
    story->SetText(text, set);
    list->AppendStory(uid);
  }
  db.EndSequence();
  return uid;
}

SelectionManager& Document::Selection() const {
  return *SelectionManager::Of(fSelection);
}

void Document::Select(int32 storyIndex, int32 start, int32 end) {
  Selection().Select(StoryUID(storyIndex), start, end);
}

void Document::SelectNothing() {
  Selection().Clear();
}

bool Document::SetMeasure(int32 measure) {
  if (!Measure::IsValid(measure)) return false;
  fMeasure = measure;
  return true;
}

void Document::OpenAtMeasure(int32 measure) {
  // Read before SetMeasure, which can itself make IsModified true. A document without a path and
  // without changes stays unmodified at its new measure.
  const bool asMade = GetPath().empty() && !IsModified();
  if (SetMeasure(measure) && asMade) SetModified(false);
}

bool Document::IsModified() const {
  // With 300 saved, setting 400 counts as modified and going back to 300 does not.
  return DocumentBase::IsModified() || fMeasure != fSavedMeasure;
}

void Document::SetModified(bool modified) {
  DocumentBase::SetModified(modified);
  if (!modified) fSavedMeasure = fMeasure;
}

std::string Document::GetTitle() const {
  if (!fTitle.empty()) return fTitle;
  const std::string& path = GetPath();
  if (path.empty()) return "Untitled";
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
