// What the desktop shell's application is: its names (those of its desktop file, so that the
// desktop pairs its windows with the file's icon; the name it shows in the session's locale), the
// Fusion style, the icon of every window, and Qt's own translations (standard dialogs and buttons)
// for the session's locale, which follow the locale when it changes while the shell runs.
//
// Choices of this face: Qt's translations are read from the program's data folder (a copy
// installed with it, see ProgramFolders), else from Qt's own folder. A change of the locale reaches
// the windows as Qt's QEvent::LanguageChange, delivered to every window before SetShellLocale
// returns; each window then shows its texts anew (the document window retitles its menus and
// actions, it does not build them again).
#pragma once

#include <QString>

#include "LocaleSetting.h"

class QApplication;
class Session;

void SetUpShellApplication(QApplication& app, Session& session);

// Makes locale the session's user-interface locale: the plug-ins' menu entries, the program's
// shown name and Qt's own translations follow it, and every window of the application is told.
void SetShellLocale(Session& session, LocaleID locale);

// The file of Qt's own translations for locale: the one in dataFolder's translations/ (the
// program's data folder) when it is there, else Qt's own; empty for English, which needs none, or
// when neither has it.
QString QtTranslationsFile(LocaleID locale, const QString& dataFolder);
