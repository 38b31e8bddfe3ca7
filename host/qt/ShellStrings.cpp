#include "qt/ShellStrings.h"

#include "runtime/Session.h"
#include "runtime/Translations.h"

namespace {

void AddShellStrings(Translations& translations) {
  for (const ShellStringTables* area : {&HelpStrings(), &FileStrings()})
    for (const auto& [locale, table] : *area) translations.AddTable(locale, table);
}

HostStrings gShellStrings(AddShellStrings);

}  // namespace

QString ShellText(Session& session, const char* key) {
  return QString::fromStdString(session.Service<Translations>().Translate(key));
}

ShellStringTables EnglishTexts(std::initializer_list<const char*> labels,
                               const std::map<std::string, std::string>& keyed) {
  ShellStringTables tables;
  std::map<std::string, std::string>& english = tables["en_US"];
  for (const char* label : labels) english[label] = label;
  english.insert(keyed.begin(), keyed.end());
  return tables;
}
