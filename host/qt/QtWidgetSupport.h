// What the Qt faces of the host's widgets (mirrors and renderer) share: texts as the user sees them
// and the font they are shown in, frames as Qt rectangles, positions in characters (the host)
// against UTF-16 units (Qt), and Qt's keys as the host's key codes.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <optional>
#include <string>

#include "KedString.h"
#include "ui/Event.h"

class Boss;
class QKeyEvent;

namespace QtWidgetSupport {

// The size of widget texts in view units (pixels), in the windows and the renderer alike.
constexpr qreal kWidgetTextSize = 12;
// The font of the host's widget texts: the display font of the user-interface script (the default
// font for Japanese and English), at size view units.
QFont WidgetFont(qreal size = kWidgetTextSize);
// font made smaller, down to 9 pixels, until text fits width: a translated label in a fixed frame.
// flags: Qt's text flags it is drawn with (Qt::TextShowMnemonic for a label with its marker).
QFont FittingFont(QFont font, const QString& text, int width, int flags = 0);

// A frame in view units as the pixel rectangle of a native widget (one view unit per pixel).
QRect ToQRect(const PMRect& r);

// A host text as shown: translated when it is marked translatable, and as it stands otherwise,
// even when it happens to be a key (a user's set name).
QString Shown(KedString text);
// The widget's label (IWidgetLabel) and text (ITextControlData) as shown; empty when it has none.
// A label keeps its mnemonic marker ("&New...") for the faces that underline it (buttons, group
// titles, with Qt::TextShowMnemonic when painted); PlainLabelOf is the label as read without one.
QString LabelOf(const Boss* widget);
QString PlainLabelOf(const Boss* widget);
QString TextOf(const Boss* widget);
QString ToQString(const WideString& text);
WideString FromQString(const QString& text);

// Character index -> UTF-16 position in text, and back (clamped to the text).
int Utf16Position(const QString& text, int32 charIndex);
int32 CharIndex(const QString& text, int utf16Position);

Modifiers ModifiersOf(Qt::KeyboardModifiers modifiers);
// The host key of a Qt key that is no typed character (arrows, Return, Backspace, Delete, Tab,
// Escape); nothing for other keys.
std::optional<VirtualKey> VirtualKeyOf(const QKeyEvent& event);
// The characters a key types, for a key with text and without Ctrl; empty otherwise.
std::u32string TypedText(const QKeyEvent& event);
// A key the host knows (VirtualKeyOf or TypedText): a mirror that hands its keys to the host lets
// none of them go on to the window once the host had it.
bool IsHostKey(const QKeyEvent& event);

}  // namespace QtWidgetSupport
