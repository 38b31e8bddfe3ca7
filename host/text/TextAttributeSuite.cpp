// ITextAttributeSuite of a document's selection (kSelectionBoss); the one attribute class it knows
// is the kinsoku set (kKinsokuSetAttrBoss).
//
// Choices of this host:
// - A range counts the distinct sets of its characters, in the order they first appear; a run
//   naming no set counts as the value "none".
// - A caret (in any story, an empty one included) is no selected text: attributes can be applied
//   there, as at any insertion point, but it holds no characters, so it has no values
//   (CountAttributes 0) and applying a valid attribute changes no run, makes no undo step and
//   answers kSuccess. So the editor opens at a caret, shows the default set and changes nothing
//   on OK; the text the user sees is only changed where the user selected it.
// - Applying accepts 0 (no set) and the UIDs of the document's own tables; anything else, and an
//   object that is no kinsoku-set attribute, is refused (kFailure, nothing changes). The step is
//   named after the set applied ("Apply Kinsoku Set", or "Remove Kinsoku Set" for none).
#include <algorithm>
#include <vector>

#include "ICommand.h"
#include "IKinsokuTable.h"
#include "ITextAttributeSuite.h"
#include "InterfacePtr.h"
#include "doc/Database.h"
#include "runtime/Boss.h"
#include "runtime/Session.h"
#include "text/KinsokuTableList.h"
#include "text/SelectionManager.h"
#include "text/StoryText.h"

namespace {

class TextAttributeSuiteImpl : public CKedPart<ITextAttributeSuite> {
 public:
  using CKedPart::CKedPart;

  bool16 CanApplyAttributes() const override { return Story() ? kTrue : kFalse; }

  int32 CountAttributes(ClassID attrClass) const override {
    if (attrClass != kKinsokuSetAttrBoss || !Story()) return 0;
    return int32(Values().size());
  }

  IKedUnknown* QueryAttributeAt(ClassID attrClass, int32 index) const override {
    if (attrClass != kKinsokuSetAttrBoss || !Story()) return nullptr;
    std::vector<UID> values = Values();
    if (index < 0 || index >= int32(values.size()) || values[size_t(index)] == kInvalidUID) return nullptr;
    auto* attribute = static_cast<IUIDData*>(CreateObject(kKinsokuSetAttrBoss, IID_IUIDDATA));
    if (attribute) attribute->Set(values[size_t(index)]);
    return attribute;
  }

  ErrorCode ApplyAttribute(IKedUnknown* attribute) override {
    StoryText* story = Story();
    Boss* attrBoss = Boss::Of(attribute);
    if (!story || !attrBoss || attrBoss->GetClass() != kKinsokuSetAttrBoss) return kFailure;
    InterfacePtr<IUIDData> data(attribute, IID_IUIDDATA);
    if (!data) return kFailure;
    UID set = data->GetUID();
    Database* db = Selection()->GetDataBase();
    KinsokuTableList* list = KinsokuTableList::Of(db->Peek(db->GetRootUID()));
    if (set != kInvalidUID && (!list || !list->Contains(set))) return kFailure;
    int32 start = 0, end = 0;
    if (!Span(&start, &end)) return kSuccess;  // a caret: nothing to change
    db->BeginSequence();
    auto* name = set ? db->Get<ISetNameData>(set) : nullptr;
    db->NameStep(name ? UndoName{UndoNames::kApplySet, name->GetName()} : UndoName{UndoNames::kRemoveSet, KedString()});
    story->SetSet(start, end, set);
    db->EndSequence();
    return kSuccess;
  }

 private:
  SelectionManager* Selection() const { return SelectionManager::Of(Boss::Of(Owner())); }
  StoryText* Story() const {
    SelectionManager* s = Selection();
    return s ? s->GetStory() : nullptr;
  }

  // The selected characters; false when there are none (no story, or a caret).
  bool Span(int32* start, int32* end) const {
    if (!Story()) return false;
    Selection()->GetRange(start, end);
    return *start < *end;
  }

  std::vector<UID> Values() const {
    std::vector<UID> values;
    int32 start = 0, end = 0;
    if (!Span(&start, &end)) return values;
    for (const StoryRun& run : Story()->Runs()) {
      if (run.fEnd <= start || run.fStart >= end) continue;
      if (std::find(values.begin(), values.end(), run.fSet) == values.end()) values.push_back(run.fSet);
    }
    return values;
  }
};

HostRegistration gRegistration([](ClassTable&, ImplementationRegistry& registry) {
  registry.Install(HostFactory<TextAttributeSuiteImpl>(kTextAttributeSuiteImpl));
});

}  // namespace
