/*
 * Adds the tables of all shell areas to the translations, and builds the shell's counts, file
 * filters and titles from texts looked up there through ShellText.
 */
#include "qt/ShellStrings.h"

#include "doc/Document.h"
#include "runtime/Session.h"

namespace {

void AddShellStrings(Translations& translations) {
  for (auto area : {WindowStrings, FileStrings, SetCommandStrings, ProofStrings, HelpStrings})
    translations.AddTexts(area());
}

// Constructed at static initialisation, so no shell code has to call AddShellStrings itself.
HostStrings gShellStrings(AddShellStrings);

}  // namespace

QString ShellText(Session& session, const char* key) {
  return QString::fromStdString(session.Service<Translations>().Translate(key));
}

QString LineCount(Session& session, int lines) {
  return lines == 1 ? ShellText(session, "1 line") : ShellText(session, "%1 lines").arg(lines);
}

QString StoryCount(Session& session, int stories) {
  return stories == 1 ? ShellText(session, "1 story") : ShellText(session, "%1 stories").arg(stories);
}

QString FileFilter(Session& session, const char* kind) {
  return ShellText(session, kind) + QStringLiteral(";;") + ShellText(session, "All files (*)");
}

QString ShownTitle(const Document& document) {
  const std::string title = document.GetTitle();
  // The path decides, not the title: a saved file named "Sample" keeps its name in every locale.
  if (!document.GetPath().empty()) return QString::fromStdString(title);
  return ShellText(document.GetSession(), title.c_str());
}
