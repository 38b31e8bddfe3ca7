// The texts of a shell window that follow the session's locale: each is bound once to its key and
// shown again from the translations whenever the window retranslates (on the LanguageChange that
// SetShellLocale sends), so that a window keeps its menus and actions when the locale changes.
#pragma once

#include <QString>
#include <functional>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class Session;

class QtTranslatedTexts {
 public:
  explicit QtTranslatedTexts(Session& session) : fSession(session) {}

  // Shows key's text through show, now and on every Retranslate. What show changes must live as
  // long as this does.
  void Bind(const char* key, std::function<void(const QString&)> show);
  void Bind(QAction* action, const char* key);
  void Bind(QMenu* menu, const char* key);
  void Bind(QLabel* label, const char* key);
  // Shows every bound text in the session's current locale.
  void Retranslate() const;

 private:
  struct Binding {
    const char* fKey;
    std::function<void(const QString&)> fShow;
  };
  Session& fSession;
  std::vector<Binding> fBindings;
};
