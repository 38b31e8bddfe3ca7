// The names of the host's undo steps and the Edit menu's Undo and Redo entries, for every
// user-interface locale the host offers.
#include "doc/UndoName.h"
#include "runtime/Translations.h"

namespace {

const LocalizedText kTexts[] = {
    {"Undo", "取り消し", "실행 취소", "撤销", "復原"},
    {"Redo", "やり直し", "다시 실행", "重做", "重做"},
    {"Undo ^1", "^1を取り消し", "^1 실행 취소", "撤销^1", "復原^1"},
    {"Redo ^1", "^1をやり直し", "^1 다시 실행", "重做^1", "重做^1"},
    {UndoNames::kSaveSet, "禁則処理セット「^1」の保存", "금칙 세트 “^1” 저장", "保存避头尾集“^1”",
     "儲存避頭尾集「^1」"},
    {UndoNames::kCreateSet, "禁則処理セット「^1」の作成", "금칙 세트 “^1” 만들기", "创建避头尾集“^1”",
     "建立避頭尾集「^1」"},
    {UndoNames::kDeleteSet, "禁則処理セット「^1」の削除", "금칙 세트 “^1” 삭제", "删除避头尾集“^1”",
     "刪除避頭尾集「^1」"},
    {UndoNames::kApplySet, "禁則処理セット「^1」の適用", "금칙 세트 “^1” 적용", "应用避头尾集“^1”",
     "套用避頭尾集「^1」"},
    {UndoNames::kRemoveSet, "禁則処理セットの解除", "금칙 세트 해제", "移除避头尾集", "移除避頭尾集"},
    {UndoNames::kImportText, "テキスト「^1」の読み込み", "텍스트 “^1” 가져오기", "导入文本“^1”", "匯入文字「^1」"},
    {UndoNames::kPaste, "ペースト", "붙여넣기", "粘贴", "貼上"},
};

HostStrings gStrings([](Translations& translations) { translations.AddTexts(kTexts); });

}  // namespace
