// The texts of the kinsoku sets' import and export in the shell (QtKinsokuSetCommands,
// QtImportSetsDialog): the File entries, their file dialogs, the chooser of the sets to import,
// the chooser of the set to export and the editor window's button. The import's own alert is the
// host's (host/doc/KinsokuSetStrings.cpp). Each key is its English text.
#include "qt/ShellStrings.h"

namespace {

const LocalizedText kTexts[] = {
    {"Import Kinsoku Sets...", "禁則処理セットを読み込む...", "금칙 세트 가져오기...", "导入避头尾集...",
     "匯入避頭尾集..."},
    {"Import Kinsoku Set File...", "禁則処理セットファイルを読み込む...", "금칙 세트 파일 가져오기...",
     "导入避头尾集文件...", "匯入避頭尾集檔案..."},
    {"Export Kinsoku Set...", "禁則処理セットを書き出す...", "금칙 세트 내보내기...", "导出避头尾集...",
     "匯出避頭尾集..."},
    {"Export Set...", "セットを書き出す...", "세트 내보내기...", "导出此集...", "匯出此集..."},

    // Their dialogs
    {"Import Kinsoku Sets", "禁則処理セットの読み込み", "금칙 세트 가져오기", "导入避头尾集", "匯入避頭尾集"},
    {"Import Kinsoku Set File", "禁則処理セットファイルの読み込み", "금칙 세트 파일 가져오기", "导入避头尾集文件",
     "匯入避頭尾集檔案"},
    {"Export Kinsoku Set", "禁則処理セットの書き出し", "금칙 세트 내보내기", "导出避头尾集", "匯出避頭尾集"},
    {"Kinsoku set files (*.kset)", "禁則処理セットファイル (*.kset)", "금칙 세트 파일 (*.kset)",
     "避头尾集文件 (*.kset)", "避頭尾集檔案 (*.kset)"},
    {"Kinsoku set to export:", "書き出す禁則処理セット：", "내보낼 금칙 세트:", "要导出的避头尾集：",
     "要匯出的避頭尾集："},
    {"Kinsoku sets of \"%1\" to import:", "読み込む「%1」の禁則処理セット：",
     "가져올 “%1”의 금칙 세트:", "要从“%1”导入的避头尾集：", "要從「%1」匯入的避頭尾集："},
    {"Import", "読み込む", "가져오기", "导入", "匯入"},
    {"\"%1\" holds no kinsoku sets of its own.", "「%1」には独自の禁則処理セットがありません。",
     "“%1”에는 자체 금칙 세트가 없습니다.", "“%1”中没有自己的避头尾集。", "「%1」中沒有自己的避頭尾集。"},

    // The chooser's first column; the others are the classes under the editor's names for them
    // (the plug-in's tables)
    {"Name", "名前", "이름", "名称", "名稱"},
};

}  // namespace

std::span<const LocalizedText> SetCommandStrings() {
  return kTexts;
}
