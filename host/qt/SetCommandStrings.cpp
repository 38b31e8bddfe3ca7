// The texts of the kinsoku sets' import and export in the shell (QtKinsokuSetCommands,
// QtImportSetsDialog): the File entries, their file dialogs, the chooser of the sets to import,
// the chooser of the set to export and the editor window's button. The import's own alert is the
// host's (host/doc/KinsokuSetStrings.cpp). Each key is its English text.
#include "qt/ShellStrings.h"

namespace {

const LocalizedText kTexts[] = {
    {"Import Kinsoku Sets...", "禁則処理セットを読み込む...", "금칙 세트 가져오기...", "导入禁则集...",
     "匯入禁則集..."},
    {"Import Kinsoku Set File...", "禁則処理セットファイルを読み込む...", "금칙 세트 파일 가져오기...",
     "导入禁则集文件...", "匯入禁則集檔案..."},
    {"Export Kinsoku Set...", "禁則処理セットを書き出す...", "금칙 세트 내보내기...", "导出禁则集...", "匯出禁則集..."},
    {"Export Set...", "セットを書き出す...", "세트 내보내기...", "导出此集...", "匯出此集..."},

    // Their dialogs
    {"Import Kinsoku Sets", "禁則処理セットの読み込み", "금칙 세트 가져오기", "导入禁则集", "匯入禁則集"},
    {"Import Kinsoku Set File", "禁則処理セットファイルの読み込み", "금칙 세트 파일 가져오기", "导入禁则集文件",
     "匯入禁則集檔案"},
    {"Export Kinsoku Set", "禁則処理セットの書き出し", "금칙 세트 내보내기", "导出禁则集", "匯出禁則集"},
    {"Kinsoku set files (*.kset)", "禁則処理セットファイル (*.kset)", "금칙 세트 파일 (*.kset)", "禁则集文件 (*.kset)",
     "禁則集檔案 (*.kset)"},
    {"Kinsoku set to export:", "書き出す禁則処理セット：", "내보낼 금칙 세트:", "要导出的禁则集：", "要匯出的禁則集："},
    {"Kinsoku sets of \"%1\" to import:", "読み込む「%1」の禁則処理セット：",
     "가져올 “%1”의 금칙 세트:", "要从“%1”导入的禁则集：", "要從「%1」匯入的禁則集："},
    {"Import", "読み込む", "가져오기", "导入", "匯入"},
    {"\"%1\" holds no kinsoku sets of its own.", "「%1」には独自の禁則処理セットがありません。",
     "“%1”에는 자체 금칙 세트가 없습니다.", "“%1”中没有自己的禁则集。", "「%1」中沒有自己的禁則集。"},

    // The chooser's columns: a set's name and its classes, under the editor's names for them, which
    // the guide uses too (the plug-in's own tables name them as well, and win where they do)
    {"Name", "名前", "이름", "名称", "名稱"},
    {"Cannot begin a line", "行頭禁則文字", "줄 시작 금지 문자", "不能位于行首的字符", "不能位於行首的字元"},
    {"Cannot end a line", "行末禁則文字", "줄 끝 금지 문자", "不能位于行尾的字符", "不能位於行尾的字元"},
    {"Hanging punctuation", "ぶら下がり文字", "돌출 문장 부호", "悬挂标点", "懸掛標點"},
    {"Cannot be broken apart", "分離禁止文字", "분리 금지 문자", "不可分离的字符", "不可分離的字元"},
};

}  // namespace

std::span<const LocalizedText> SetCommandStrings() {
  return kTexts;
}
