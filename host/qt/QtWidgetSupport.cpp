#include "qt/QtWidgetSupport.h"

#include <QKeyEvent>
#include <algorithm>

#include "IWidgetData.h"
#include "runtime/Boss.h"
#include "runtime/ClassTable.h"
#include "runtime/Session.h"

namespace QtWidgetSupport {

WidgetKind KindOf(const Boss* widget) {
  const ClassTable& classes = widget->GetSession().Classes();
  const ClassID cls = widget->GetClass();
  const std::pair<ClassID, WidgetKind> lineage[] = {
      {kHostedWidgetBoss, WidgetKind::kHosted},         {kGroupPanelWidgetBoss, WidgetKind::kGroup},
      {kStaticTextWidgetBoss, WidgetKind::kStaticText}, {kButtonWidgetBoss, WidgetKind::kButton},
      {kEditBoxWidgetBoss, WidgetKind::kEditBox},       {kDropDownListWidgetBoss, WidgetKind::kDropDown},
      {kScrollBarWidgetBoss, WidgetKind::kScrollBar},
  };
  for (const auto& [base, kind] : lineage)
    if (classes.IsA(cls, base)) return kind;
  if (widget->Has(IID_ISCROLLBARDATA)) return WidgetKind::kScrollBar;
  if (widget->Has(IID_IDROPDOWNLISTCONTROLLER)) return WidgetKind::kDropDown;
  if (widget->Has(IID_IBUTTONSTATE)) return WidgetKind::kButton;
  if (widget->Has(IID_ITEXTSELECTION)) return WidgetKind::kEditBox;
  return WidgetKind::kOther;
}

QString Shown(KedString text) {
  if (text.IsTranslatable()) text.Translate();
  return ToQString(text);
}

QString LabelOf(const Boss* widget) {
  auto* label = widget->Get<IWidgetLabel>();
  return label ? Shown(label->GetLabel()) : QString();
}

QString TextOf(const Boss* widget) {
  auto* text = widget->Get<ITextControlData>();
  return text ? Shown(text->GetString()) : QString();
}

QString ToQString(const WideString& text) {
  return QString::fromStdU32String(text.Chars());
}

WideString FromQString(const QString& text) {
  return WideString(text.toStdU32String());
}

int Utf16Position(const QString& text, int32 charIndex) {
  int position = 0;
  for (int32 i = 0; i < charIndex && position < text.size(); ++i)
    position += (text.at(position).isHighSurrogate() && position + 1 < text.size()) ? 2 : 1;
  return position;
}

int32 CharIndex(const QString& text, int utf16Position) {
  int32 index = 0;
  const int end = std::clamp(utf16Position, 0, int(text.size()));
  for (int position = 0; position < end; ++index)
    position += (text.at(position).isHighSurrogate() && position + 1 < text.size()) ? 2 : 1;
  return index;
}

Modifiers ModifiersOf(Qt::KeyboardModifiers modifiers) {
  Modifiers m;
  m.fCmd = modifiers.testFlag(Qt::ControlModifier);
  m.fShift = modifiers.testFlag(Qt::ShiftModifier);
  return m;
}

std::optional<VirtualKey> VirtualKeyOf(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Left:
      return kVirtualLeftArrowKey;
    case Qt::Key_Right:
      return kVirtualRightArrowKey;
    case Qt::Key_Up:
      return kVirtualUpArrowKey;
    case Qt::Key_Down:
      return kVirtualDownArrowKey;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kVirtualReturnKey;
    case Qt::Key_Backspace:
      return kVirtualBackspaceKey;
    case Qt::Key_Delete:
      return kVirtualDeleteKey;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return kVirtualTabKey;
    default:
      return std::nullopt;
  }
}

std::u32string TypedText(const QKeyEvent& event) {
  if (event.modifiers().testFlag(Qt::ControlModifier) || VirtualKeyOf(event)) return {};
  std::u32string typed;
  for (char32_t c : event.text().toStdU32String())
    if (c >= 0x20 && c != 0x7F) typed.push_back(c);
  return typed;
}

}  // namespace QtWidgetSupport
