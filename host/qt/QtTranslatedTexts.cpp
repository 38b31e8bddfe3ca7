/*
 * Binding shows a key's text at once and stores the key with its function; Retranslate runs the
 * stored functions again in the order they were bound.
 */
#include "qt/QtTranslatedTexts.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

#include "qt/ShellStrings.h"

void QtTranslatedTexts::Bind(const char* key, std::function<void(const QString&)> show) {
  show(ShellText(fSession, key));
  // Only the pointer is kept, so key must outlive this object, as a string literal does.
  fBindings.push_back({key, std::move(show)});
}

void QtTranslatedTexts::Bind(QAction* action, const char* key) {
  Bind(key, [action](const QString& text) { action->setText(text); });
}

void QtTranslatedTexts::Bind(QMenu* menu, const char* key) {
  Bind(key, [menu](const QString& text) { menu->setTitle(text); });
}

void QtTranslatedTexts::Bind(QLabel* label, const char* key) {
  Bind(key, [label](const QString& text) { label->setText(text); });
}

void QtTranslatedTexts::Retranslate() const {
  for (const Binding& b : fBindings) b.fShow(ShellText(fSession, b.fKey));
}
