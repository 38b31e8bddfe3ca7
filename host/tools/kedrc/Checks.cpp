#include "Checks.h"

namespace kedrc {

void CheckResources(const ParsedResources& parsed, const std::string& file) {
  if (parsed.fPluginPos.fLine == 0) throw CompileError({file}, "no plugin statement (plugin <PluginID> \"<name>\")");
  const auto& tables = parsed.fData.fStrings;
  if (tables.empty()) return;
  // A key that one locale translates and another lacks would show the bare key in the other.
  for (const auto& [locale, table] : tables) {
    for (const auto& [otherLocale, other] : tables) {
      for (const auto& [key, text] : other) {
        if (!table.count(key))
          throw CompileError(parsed.fTablePos.at(locale),
                             "the " + locale + " table lacks the key \"" + key + "\" that " + otherLocale + " has");
      }
    }
  }
  const auto& anyTable = tables.begin()->second;
  for (const TextUse& use : parsed.fTexts) {
    if (!anyTable.count(use.fText))
      throw CompileError(use.fPos, "\"" + use.fText + "\" is not a key of the string tables");
  }
}

}  // namespace kedrc
