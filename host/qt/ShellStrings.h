// The desktop shell's own texts, kept in the session's translations so that every locale has them:
// one table per area of the shell, keys in English (a paragraph has a short key and its English
// text beside it), each text in the five locales of the host.
#pragma once

#include <QString>
#include <span>

#include "runtime/Translations.h"

class Document;
class Session;

// The text of key in the session's locale (the key itself when no table has it).
QString ShellText(Session& session, const char* key);
// "1 line", "20 lines"; "1 story", "3 stories"; in the session's locale.
QString LineCount(Session& session, int lines);
QString StoryCount(Session& session, int stories);
// A file dialog's filter: the files of kind (a key: "Text files (*.txt *.text)"), then all files.
QString FileFilter(Session& session, const char* kind);
// The document's title as the shell shows it: its file's name, or, for a document without a file,
// the title the host gave it ("Untitled", the sample's "Sample") in the session's locale.
QString ShownTitle(const Document& document);

// The tables of the areas, each in its own file.
std::span<const LocalizedText> WindowStrings();      // the document window: menus, tool bar, status line, titles
std::span<const LocalizedText> FileStrings();        // file dialogs, Open Recent, dropped files
std::span<const LocalizedText> SetCommandStrings();  // the kinsoku sets' import and export
std::span<const LocalizedText> ProofStrings();       // the exported page
std::span<const LocalizedText> HelpStrings();        // the guide, About, the program's name
