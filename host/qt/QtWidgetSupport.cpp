/*
 * Converts between the host's terms and Qt's for fonts, frames, texts, character positions and
 * keys. The label and text getters go through Shown, so translation is decided in one place.
 * VirtualKeyOf and TypedText divide the keys between them, and IsHostKey joins the two.
 */
#include "qt/QtWidgetSupport.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>
#include <utility>

#include "IWidgetData.h"
#include "LocaleSetting.h"
#include "qt/QtGraphicsPort.h"
#include "runtime/Boss.h"
#include "runtime/Session.h"
#include "ui/FontManager.h"
#include "ui/Mnemonic.h"

namespace QtWidgetSupport {

QFont WidgetFont(qreal size) {
  // The scripts whose texts are shown in a display font of their own.
  constexpr std::pair<int32, DisplayFontScript> kDisplayFonts[] = {
      {kKoreanScript, DisplayFontScript::kKorean},
      {kSimpChineseScript, DisplayFontScript::kSimplifiedChinese},
      {kTradChineseScript, DisplayFontScript::kTraditionalChinese},
  };
  const int32 uiScript = WLocaleSetting::GetUIScript();
  // Stays empty for a script outside the table, which leads to the default font below.
  KedString family;
  for (const auto& [script, display] : kDisplayFonts)
    if (uiScript == script) family = GetDisplayFontSetting(display);
  FontFace face;
  FontManager* mgr = Session::Current() ? FontManager::Of(*Session::Current()) : nullptr;
  // The default font also stands in when the script's display font is set but cannot be found.
  if (mgr && (family.IsEmpty() || !mgr->FindFace(family.GetUTF8(), &face)))
    mgr->FindFace(mgr->GetDefaultFontName().GetUTF8(), &face);
  // Without a session, or when no face was found, a family name is still needed: the script's own
  // if it has one, else a fixed one.
  if (face.fFamily.empty()) face.fFamily = family.IsEmpty() ? "Noto Sans CJK JP" : family.GetUTF8();
  QFont font = QtGraphicsPort::FontForFace(face, size);
  font.setStyleStrategy(QFont::PreferOutline);  // a label may hold what the face lacks: let Qt find it
  return font;
}

QFont FittingFont(QFont font, const QString& text, int width, int flags) {
  constexpr int kSmallest = 9;
  // At 9 pixels the loop stops even if text is still too wide. A font sized in points has a
  // pixelSize of -1 and comes back unchanged.
  for (int size = font.pixelSize(); size > kSmallest && QFontMetrics(font).size(flags, text).width() > width; --size)
    font.setPixelSize(size - 1);
  return font;
}

QRect ToQRect(const PMRect& r) {
  // Position and size are rounded separately, so a frame 10.4 wide is 10 pixels wide wherever it
  // stands.
  return QRect(int(std::lround(r.left)), int(std::lround(r.top)), int(std::lround(r.Width())),
               int(std::lround(r.Height())));
}

QString Shown(KedString text) {
  // text is a copy, so translating it leaves the caller's string as it was.
  if (text.IsTranslatable()) text.Translate();
  return ToQString(text);
}

QString LabelOf(const Boss* widget) {
  auto* label = widget->Get<IWidgetLabel>();
  return label ? Shown(label->GetLabel()) : QString();
}

QString PlainLabelOf(const Boss* widget) {
  return QString::fromStdString(Mnemonic::Strip(LabelOf(widget).toStdString()));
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
  // A surrogate pair is one character but two units: in "a", an emoji and "b", character 2 is at
  // position 1 + 2 = 3. A high surrogate that ends the text counts as one unit.
  for (int32 i = 0; i < charIndex && position < text.size(); ++i)
    position += (text.at(position).isHighSurrogate() && position + 1 < text.size()) ? 2 : 1;
  return position;
}

int32 CharIndex(const QString& text, int utf16Position) {
  int32 index = 0;
  const int end = std::clamp(utf16Position, 0, int(text.size()));
  // A position inside a pair gives the index after that character: with "a" and an emoji, position
  // 2 gives 2.
  for (int position = 0; position < end; ++index)
    position += (text.at(position).isHighSurrogate() && position + 1 < text.size()) ? 2 : 1;
  return index;
}

Modifiers ModifiersOf(Qt::KeyboardModifiers modifiers) {
  Modifiers m;
  // Qt reports the Command key as ControlModifier on macOS, and Ctrl elsewhere.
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
    // Qt sends Shift+Tab as Key_Backtab; the host gets the same key for both, and fShift from
    // ModifiersOf tells them apart.
    case Qt::Key_Backtab:
      return kVirtualTabKey;
    case Qt::Key_Escape:
      return kVirtualEscapeKey;
    default:
      return std::nullopt;
  }
}

std::u32string TypedText(const QKeyEvent& event) {
  // Return, Tab and the like may carry text of their own, so they are left out here and no key
  // counts as both a virtual key and typed text.
  if (event.modifiers().testFlag(Qt::ControlModifier) || VirtualKeyOf(event)) return {};
  std::u32string typed;
  // Control characters and DEL (0x7F) are not typed text.
  for (char32_t c : event.text().toStdU32String())
    if (c >= 0x20 && c != 0x7F) typed.push_back(c);
  return typed;
}

bool IsHostKey(const QKeyEvent& event) {
  return VirtualKeyOf(event) || !TypedText(event).empty();
}

}  // namespace QtWidgetSupport
