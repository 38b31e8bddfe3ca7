// Drop-down lists: their strings (kStringListControlDataImpl), their selection
// (kDropDownListControllerImpl) and their event handler (kDropDownEventHandlerImpl).
//
// Host choices: AddString's position -2 (or any position outside the list) appends; a string
// inserted before the selected entry keeps the same entry selected. Clear drops the selection
// without a message. Selecting an index outside the list selects nothing. kPopupChangeStateMessage
// goes out when the selection changed and notification was asked for; kStringListChangedMessage
// when the strings changed and notification was asked for. Every entry can be chosen, the
// separator "-" included. Up and Down choose the neighbouring entry of the focused list.
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CEventHandler.h"
#include "IControlView.h"
#include "ISubject.h"
#include "IWidgetData.h"
#include "KeyFocus.h"
#include "runtime/Boss.h"
#include "runtime/ImplementationRegistry.h"
#include "runtime/Session.h"

namespace {

void Redraw(const IKedUnknown* part) {
  if (auto* view = Boss::Of(part)->Get<IControlView>()) view->Invalidate();
}

class DropDownListControllerImpl : public CKedPart<IDropDownListController> {
 public:
  using CKedPart::CKedPart;
  void Select(int32 index, bool16 invalidate, bool16 notify) override {
    auto* list = Boss::Of(this)->Get<IStringListControlData>();
    const int32 length = list ? list->Length() : 0;
    if (index < 0 || index >= length) index = -1;
    const bool changed = index != fSelected;
    fSelected = index;
    if (invalidate) Redraw(this);
    if (notify && changed) {
      if (auto* subject = Boss::Of(this)->Get<ISubject>())
        subject->Change(kPopupChangeStateMessage, IID_ISTRINGLISTCONTROLDATA, this);
    }
  }
  void Deselect(bool16 invalidate, bool16 notify) override { Select(-1, invalidate, notify); }
  int32 GetSelected() const override { return fSelected; }

  // The list's own adjustments, without a message.
  void Inserted(int32 at) {
    if (fSelected >= 0 && at <= fSelected) ++fSelected;
  }
  void Cleared() { fSelected = -1; }

 private:
  int32 fSelected = -1;
};

// The strings' characters lie in blocks, one string after another, so that adding a string copies
// its characters and allocates only when a block is full, moving nothing that is there already;
// an entry says where its text lies.
class StringListControlDataImpl : public CKedPart<IStringListControlData> {
 public:
  using CKedPart::CKedPart;
  void AddString(const KedString& s, int32 position, bool16 invalidate, bool16 notify) override {
    const std::u32string_view text = s.Chars();
    if (size_t(fBlockEnd - fFree) < text.size()) NewBlock(text.size());
    const Entry entry{fFree, uint32(text.size()), s.IsTranslatable()};
    fFree = std::copy(text.begin(), text.end(), fFree);
    if (position < 0 || position >= Length()) {
      fEntries.push_back(entry);
    } else {
      fEntries.insert(fEntries.begin() + position, entry);
      // The selection lies before an entry appended, so only an insertion can move it.
      if (auto* controller = Controller()) controller->Inserted(position);
    }
    Changed(invalidate, notify);
  }
  void Clear(bool16 invalidate, bool16 notify) override {
    fEntries.clear();
    fBlocks.clear();
    fFree = fBlockEnd = nullptr;
    if (auto* controller = Controller()) controller->Cleared();
    Changed(invalidate, notify);
  }
  int32 Length() const override { return int32(fEntries.size()); }
  KedString GetString(int32 index) const override {
    if (index < 0 || index >= Length()) return KedString();
    const Entry& entry = fEntries[size_t(index)];
    KedString s{WideString(std::u32string(Text(entry)))};
    s.SetTranslatable(entry.fTranslatable);
    return s;
  }
  int32 GetIndex(const KedString& s, bool16) const override {
    const std::u32string_view wanted = s.Chars();
    for (size_t i = 0; i < fEntries.size(); ++i)
      if (fEntries[i].fLength == wanted.size() && Text(fEntries[i]) == wanted) return int32(i);
    return -1;
  }

 private:
  static constexpr size_t kBlockChars = 4096;
  struct Entry {
    const char32_t* fChars;
    uint32 fLength;
    bool16 fTranslatable;
  };
  static std::u32string_view Text(const Entry& entry) { return std::u32string_view(entry.fChars, entry.fLength); }
  // A block with room for at least count characters becomes the one that strings go into.
  void NewBlock(size_t count) {
    const size_t size = std::max(kBlockChars, count);
    fBlocks.push_back(std::make_unique_for_overwrite<char32_t[]>(size));
    fFree = fBlocks.back().get();
    fBlockEnd = fFree + size;
  }
  DropDownListControllerImpl* Controller() const {
    return dynamic_cast<DropDownListControllerImpl*>(Boss::Of(Owner())->Peek(IID_IDROPDOWNLISTCONTROLLER));
  }
  void Changed(bool16 invalidate, bool16 notify) {
    if (invalidate) Redraw(this);
    if (notify) {
      if (auto* subject = Boss::Of(this)->Get<ISubject>())
        subject->Change(kStringListChangedMessage, IID_ISTRINGLISTCONTROLDATA, this);
    }
  }
  std::vector<std::unique_ptr<char32_t[]>> fBlocks;
  char32_t* fFree = nullptr;      // where the next string's characters go, in the last block
  char32_t* fBlockEnd = nullptr;  // the end of the last block
  std::vector<Entry> fEntries;
};

class DropDownEventHandler : public CEventHandler {
 public:
  using CEventHandler::CEventHandler;
  bool16 LButtonDn(IEvent*) override { return KeyFocus::Request(this); }
  bool16 KeyDown(IEvent* e) override {
    const VirtualKey key = e ? e->GetVirtualKey() : kVirtualNullKey;
    if (key != kVirtualUpArrowKey && key != kVirtualDownArrowKey) return CEventHandler::KeyDown(e);
    Boss* boss = Boss::Of(this);
    auto* controller = boss->Get<IDropDownListController>();
    auto* list = boss->Get<IStringListControlData>();
    if (!controller || !list || list->Length() == 0) return kTrue;
    int32 index = controller->GetSelected();
    index = key == kVirtualUpArrowKey ? (index <= 0 ? 0 : index - 1) : std::min(index + 1, list->Length() - 1);
    controller->Select(index, kTrue, kTrue);
    return kTrue;
  }
  bool16 CanHaveKeyFocus() const override { return kTrue; }
};

HostRegistration gRegistration([](ClassTable&, ImplementationRegistry& registry) {
  registry.Install(HostFactory<StringListControlDataImpl>(kStringListControlDataImpl));
  registry.Install(HostFactory<DropDownListControllerImpl>(kDropDownListControllerImpl));
  registry.Install(HostFactory<DropDownEventHandler>(kDropDownEventHandlerImpl));
});

}  // namespace
