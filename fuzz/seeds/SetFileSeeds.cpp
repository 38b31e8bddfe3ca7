#include <string>

#include "SeedFolder.h"
#include "Seeds.h"
#include "doc/Documents.h"
#include "doc/KinsokuSetFile.h"
#include "runtime/Translations.h"
#include "text/KinsokuTableList.h"

namespace {

// A set with every kind of character the writer writes by its code, and a name with white space
// at its ends, a mark, a backslash and a character beyond the BMP.
const KinsokuSetValues kEscapes = {U" \u0301Set \\ 𠀋\u3000",
                                   {U"\u0003\u0007\u0008\u0018\u0019\u007F\u0080\u009F", U"\u200B\uFEFF\u2060",
                                    U"\uE000\uF8FF\uFFFE\uFFFF", U"\u3099\u309A\\#:"}};

// The same text as a person may have edited it: Windows line ends, a byte-order mark, comments.
std::string ByHand(const std::string& text) {
  std::string out = "\xEF\xBB\xBF";
  for (char c : text) out += c == '\n' ? std::string("\r\n# a comment\r\n") : std::string(1, c);
  return out;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  if (at == std::string::npos) SeedFailure("a set file seed lacks \"" + from + "\"");
  return text.replace(at, from.size(), to);
}

}  // namespace

void WriteSetFileSeeds(Session& session, const SeedFolder& folder) {
  Documents& documents = session.Service<Documents>();
  Document& sample = documents.OpenSample();
  Translations& translations = session.Service<Translations>();
  int n = 0;
  for (LocaleID locale : {kEnglishLocale, kJapaneseLocale}) {
    translations.SetLocale(locale);
    KinsokuTableList* list = sample.GetTableList();
    for (int32 i = 0; list && i < list->GetTableCount(); ++i) {
      const KinsokuSetValues set = KinsokuSetValuesOf(sample.GetDatabase(), list->GetNthTableUID(i));
      folder.Write("sample-" + std::to_string(++n) + ".kset", KinsokuSetFile::Format(set));
    }
  }
  translations.SetLocale(kEnglishLocale);
  documents.CloseAll();

  if (!KinsokuSetFile::Problems(kEscapes).empty()) SeedFailure("the seed set with escapes breaks the checks");
  const std::string escapes = KinsokuSetFile::Format(kEscapes);
  folder.Write("escapes.kset", escapes);
  folder.Write("by-hand.kset", ByHand(escapes));
  folder.Write("empty-classes.kset", KinsokuSetFile::Format({U"Empty", {}}));
  // Files the reader refuses, one fault each.
  folder.Write("newer-version.kset", Replaced(escapes, "kinsoku-set 1", "kinsoku-set 2"));
  folder.Write("tab-in-class.kset", Replaced(escapes, "cannot-end: ", "cannot-end: \t"));
  folder.Write("repeated-character.kset", Replaced(escapes, "hanging: ", "hanging: \\u{E000}"));
  folder.Write("missing-field.kset", Replaced(escapes, "inseparable:", "# inseparable:"));
  folder.Write("bad-escape.kset", Replaced(escapes, "\\u{0003}", "\\u{03"));
}
