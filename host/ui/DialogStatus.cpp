/*
 * Follows a chain from the dialog's set manager to the current class, to that class's table widget
 * and to the start of its selection, which indexes the characters of the class. The wordings for
 * special cases are string-table entries added through gStrings, and nothing is cached between
 * calls.
 */
#include "ui/DialogStatus.h"

#include <map>

#include "IKinsokuDlgSetManager.h"
#include "IWidgetData.h"
#include "runtime/Boss.h"
#include "runtime/Session.h"
#include "runtime/Translations.h"
#include "text/CharacterNames.h"
#include "ui/WidgetTree.h"

namespace {

// Each key needs an entry in every language table below, since Of looks them up whatever the
// language.
constexpr const char* kEndOfClassKey = "kStatusEndOfClass";
constexpr const char* kPrivateUseKey = "kStatusPrivateUse";
constexpr const char* kNoNameKey = "kStatusNoName";

void AddStatusStrings(Translations& translations) {
  using Table = std::map<std::string, std::string>;
  translations.AddTable(
      "en_US", Table{{kEndOfClassKey, "End of class"}, {kPrivateUseKey, "(private use)"}, {kNoNameKey, "(no name)"}});
  translations.AddTable(
      "ja_JP", Table{{kEndOfClassKey, "クラスの末尾"}, {kPrivateUseKey, "（私用文字）"}, {kNoNameKey, "（名前なし）"}});
  translations.AddTable(
      "ko_KR",
      Table{{kEndOfClassKey, "클래스의 끝"}, {kPrivateUseKey, "(사용자 정의 문자)"}, {kNoNameKey, "(이름 없음)"}});
  translations.AddTable(
      "zh_CN", Table{{kEndOfClassKey, "类的末尾"}, {kPrivateUseKey, "（私用字符）"}, {kNoNameKey, "（无名称）"}});
  translations.AddTable(
      "zh_TW", Table{{kEndOfClassKey, "類別的末尾"}, {kPrivateUseKey, "（私用字元）"}, {kNoNameKey, "（無名稱）"}});
}

HostStrings gStrings(AddStatusStrings);

}  // namespace

namespace DialogStatus {

std::optional<std::string> Of(Boss* dialog) {
  auto* setManager = dialog ? dialog->Get<IKinsokuDlgSetManager>() : nullptr;
  if (!setManager) return std::nullopt;
  const Translations& translations = dialog->GetSession().Service<Translations>();
  const int32 current = setManager->GetCurrentClass();
  Boss* table = WidgetTree::FindByID(dialog, setManager->GetWidgetForClass(current));
  auto* range = table ? table->Get<IGridSelectionRange>() : nullptr;
  // A missing table or range becomes -1 too, so one test covers every case without a selection.
  const int32 start = range ? range->GetStart() : -1;
  if (start < 0) return std::string();
  // Must come before GetCharAt: with 3 characters, 0 to 2 are valid and 3 is the end cell.
  if (start >= setManager->GetCharCount(current)) return translations.Translate(kEndOfClassKey);
  const UTF32TextChar c = setManager->GetCharAt(current, start);
  std::string name = UnicodeName(c);
  // IsPrivateUse only picks the wording once the name lookup came back empty.
  if (name.empty()) name = translations.Translate(IsPrivateUse(c) ? kPrivateUseKey : kNoNameKey);
  return CodePointText(c) + " " + name;
}

}  // namespace DialogStatus
