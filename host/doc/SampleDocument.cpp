/*
 * Builds the sample through the document's own calls: the root comes first, then the table list is
 * asked for the built-in sets, whose UIDs the stories' runs name. The user set is derived from one
 * of them and must be made before the stories that use it. The history is cleared at the end, so
 * the filling itself cannot be undone.
 */
#include "doc/SampleDocument.h"

#include "doc/Document.h"
#include "text/KinsokuTableList.h"
#include "text/KinsokuTableRecords.h"
#include "text/StoryText.h"

namespace {

constexpr char32_t kSmallKana[] =
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿｧｨｩｪｫｯｬｭｮ";

UID BuiltIn(const KinsokuTableList& list, const char* key) {
  return list.GetTableUIDByName(KedString(key));
}

}  // namespace

void FillSampleDocument(Document& document) {
  document.InitRoot();
  Database& db = document.GetDatabase();
  KinsokuTableList* list = document.GetTableList();
  if (!list) return;
  const UID hard = BuiltIn(*list, "kHardKinsokuName");
  const UID soft = BuiltIn(*list, "kSoftKinsokuName");
  const UID korean = BuiltIn(*list, "kKoreanKinsokuName");
  const UID simplified = BuiltIn(*list, "kSimpChineseKinsokuName");
  const UID traditional = BuiltIn(*list, "kTradChineseKinsokuName");

  KinsokuLists newspaper = KinsokuTableLists(db, hard);
  // The lists are a copy, so erasing the small kana from class 0 leaves the hard set as it is.
  std::erase_if(newspaper[0],
                [](char32_t c) { return std::u32string_view(kSmallKana).find(c) != std::u32string_view::npos; });
  UID newspaperSet = NewKinsokuTableRecord(db, U"Newspaper", newspaper, false);
  list->AddUserTable(newspaperSet);

  struct Part {
    const char* fText;
    UID fSet;
  };
  const std::vector<std::vector<Part>> stories = {
      {{"禁則処理とは、句読点や閉じ括弧が行頭に来ないように、開き括弧が行末に残らないように行を整えることです。", hard},
       {"新聞の組版では、「ッ」や「ョ」のような小書きの仮名が行頭に来てもかまいません。", newspaperSet}},
      {{"ちょっと待って！　弱い禁則では、長音記号「ー」や小さい「ゃ」で行が始まることもあります。", soft}},
      {{"标点符号，例如逗号、句号和问号，不应出现在行首；开引号“也不应留在行尾。", simplified}},
      {{"標點符號，例如逗號、句號與問號，不應出現在行首；開引號「也不應留在行尾。", traditional}},
      {{"한국어 문장에서도 마침표와 쉼표, 닫는 괄호는 줄의 처음에 오지 않습니다. ", korean},
       {"This sentence names no kinsoku set, so its lines break only between its words.", kInvalidUID}},
  };
  for (const auto& parts : stories) {
    UID uid = document.AddStory(WideString(parts.front().fText), parts.front().fSet);
    StoryText* story = db.Get<StoryText>(uid);
    // AddStory has placed the first part, so this starts at 1; each further part brings its own
    // set, or none with kInvalidUID.
    for (size_t i = 1; story && i < parts.size(); ++i) story->AppendText(WideString(parts[i].fText), parts[i].fSet);
  }
  StoryText* first = document.Story(0);
  // The + 1 takes the full stop itself into the selection.
  int32 sentenceEnd = first ? first->GetText().IndexOf(U'。') + 1 : 0;
  document.Select(0, 0, sentenceEnd);
  document.SetTitle("Sample");
  db.ClearHistory();
  document.SetModified(false);
}
