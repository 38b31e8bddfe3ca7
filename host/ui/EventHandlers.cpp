// The host's base event handlers (CEventHandler.h) and their plain implementations
// kDefaultEventHandlerImpl, kHostedWidgetEHImpl and kEditBoxEventHandlerImpl.
//
// Host choices for the edit box: a key with the command modifier is the platform's (not handled);
// a click that brings the key focus into the box keeps its text selection, so that typing replaces
// a selected text, and a click into the box that already has the focus puts the caret after the
// last character (the model knows no glyph positions). Typing broadcasts kTextChangeStateMessage.
// A hosted widget may hold the focus; its click asks for it and still answers not handled.
#include <algorithm>
#include <string>

#include "CEventHandler.h"
#include "IWidgetData.h"
#include "KeyFocus.h"
#include "WidgetTree.h"
#include "runtime/Boss.h"
#include "runtime/ImplementationRegistry.h"
#include "runtime/Session.h"

CEventHandler::~CEventHandler() = default;
bool16 CEventHandler::LButtonDn(IEvent*) {
  return kFalse;
}
bool16 CEventHandler::LButtonUp(IEvent*) {
  return kFalse;
}
bool16 CEventHandler::ButtonDblClk(IEvent*) {
  return kFalse;
}
bool16 CEventHandler::MouseDrag(IEvent*) {
  return kFalse;
}
bool16 CEventHandler::KeyDown(IEvent*) {
  return kFalse;
}
bool16 CEventHandler::CanHaveKeyFocus() const {
  return kFalse;
}

CHostedWidgetEventHandler::~CHostedWidgetEventHandler() = default;
bool16 CHostedWidgetEventHandler::CanHaveKeyFocus() const {
  return kTrue;
}

bool16 CHostedWidgetEventHandler::LButtonDn(IEvent*) {
  KeyFocus::Request(this);
  return kFalse;
}

CEditBoxEventHandler::~CEditBoxEventHandler() = default;

bool16 CEditBoxEventHandler::LButtonDn(IEvent*) {
  Boss* boss = Boss::Of(this);
  const bool hadFocus = KeyFocus::Holder(WidgetTree::WindowRootOf(boss)) == boss;
  if (!KeyFocus::Request(this)) return kFalse;
  auto* text = boss->Get<ITextControlData>();
  auto* selection = boss->Get<ITextSelection>();
  if (hadFocus && text && selection) {
    const int32 end = text->GetString().CharCount();
    selection->Select(end, end);
  }
  return kTrue;
}

bool16 CEditBoxEventHandler::KeyDown(IEvent* e) {
  Boss* boss = Boss::Of(this);
  auto* text = boss->Get<ITextControlData>();
  auto* selection = boss->Get<ITextSelection>();
  if (!e || !text || !selection || e->CmdKeyDown()) return CEventHandler::KeyDown(e);
  int32 start = 0, end = 0;
  selection->GetSelection(&start, &end);
  std::u32string chars = text->GetString().Chars();
  const auto length = int32(chars.size());
  const bool extend = e->ShiftKeyDown() != kFalse;
  int32 caret = start;
  switch (e->GetVirtualKey()) {
    case kVirtualCharacterKey: {
      const UTF32TextChar c = e->GetChar();
      if (c == 0) return CEventHandler::KeyDown(e);
      chars.replace(size_t(start), size_t(end - start), 1, c);
      caret = start + 1;
      break;
    }
    case kVirtualBackspaceKey:
      if (start < end) {
        chars.erase(size_t(start), size_t(end - start));
      } else if (start > 0) {
        chars.erase(size_t(start - 1), 1);
        caret = start - 1;
      } else {
        return kTrue;
      }
      break;
    case kVirtualDeleteKey:
      if (start < end)
        chars.erase(size_t(start), size_t(end - start));
      else if (start < length)
        chars.erase(size_t(start), 1);
      else
        return kTrue;
      break;
    case kVirtualLeftArrowKey:
      if (extend)
        selection->Select(std::max(0, start - 1), end);
      else
        selection->Select(start < end ? start : std::max(0, start - 1), start < end ? start : std::max(0, start - 1));
      return kTrue;
    case kVirtualRightArrowKey:
      if (extend)
        selection->Select(start, std::min(length, end + 1));
      else
        selection->Select(start < end ? end : std::min(length, end + 1), start < end ? end : std::min(length, end + 1));
      return kTrue;
    default:
      return CEventHandler::KeyDown(e);  // Return among them: the field's owner decides
  }
  text->SetString(KedString(WideString(chars)), kTrue, kTrue, kFalse);
  selection->Select(caret, caret);
  return kTrue;
}

bool16 CEditBoxEventHandler::CanHaveKeyFocus() const {
  return kTrue;
}

namespace {

HostRegistration gRegistration([](ClassTable&, ImplementationRegistry& registry) {
  registry.Install(HostFactory<CEventHandler>(kDefaultEventHandlerImpl));
  registry.Install(HostFactory<CHostedWidgetEventHandler>(kHostedWidgetEHImpl));
  registry.Install(HostFactory<CEditBoxEventHandler>(kEditBoxEventHandlerImpl));
});

}  // namespace
