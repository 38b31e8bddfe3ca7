// The texts of the document window (QtDocumentWidget): its File and Edit menus, the tool bar and
// its measure, the status line, the captions and legends above the stories, its title and the
// question on closing it. Each key is its English text; a mnemonic stands where each language
// puts it ("&File", "ファイル(&F)").
#include "qt/ShellStrings.h"

namespace {

const LocalizedText kTexts[] = {
    // Menus
    {"&File", "ファイル(&F)", "파일(&F)", "文件(&F)", "檔案(&F)"},
    {"&New", "新規(&N)", "새로 만들기(&N)", "新建(&N)", "新增(&N)"},
    {"&Open...", "開く(&O)...", "열기(&O)...", "打开(&O)...", "開啟(&O)..."},
    {"&Save", "保存(&S)", "저장(&S)", "保存(&S)", "儲存(&S)"},
    {"Save &As...", "名前を付けて保存(&A)...", "다른 이름으로 저장(&A)...", "另存为(&A)...", "另存新檔(&A)..."},
    {"&Import Text...", "テキストを読み込む(&I)...", "텍스트 가져오기(&I)...", "导入文本(&I)...", "匯入文字(&I)..."},
    {"Export Page as P&DF...", "ページを PDF で書き出す(&D)...", "페이지를 PDF로 내보내기(&D)...",
     "将页面导出为 PDF(&D)...", "將頁面匯出為 PDF(&D)..."},
    {"Export Page as P&NG...", "ページを PNG で書き出す(&N)...", "페이지를 PNG로 내보내기(&N)...",
     "将页面导出为 PNG(&N)...", "將頁面匯出為 PNG(&N)..."},
    {"&Quit", "終了(&Q)", "끝내기(&Q)", "退出(&Q)", "結束(&Q)"},
    {"&Edit", "編集(&E)", "편집(&E)", "编辑(&E)", "編輯(&E)"},
    {"&Paste", "ペースト(&P)", "붙여넣기(&P)", "粘贴(&P)", "貼上(&P)"},
    // Undo and Redo with the step they take back or bring again (%1, UndoStrings.cpp).
    {"menu.undo", "%1(&U)", "%1(&U)", "%1(&U)", "%1(&U)", "&%1"},
    {"menu.redo", "%1(&R)", "%1(&R)", "%1(&R)", "%1(&R)", "&%1"},

    // The tool bar and its measure
    {"Text", "テキスト", "텍스트", "文本", "文字"},
    {"&Measure:", "行長(&M)：", "행 길이(&M):", "行长(&M)：", "行長(&M)："},
    {"Measure", "行長", "행 길이", "行长", "行長"},
    {"%1 characters per line", "%1字詰め", "한 줄 %1자", "每行 %1 字", "每行 %1 字"},

    // The status line
    {"No selection", "選択なし", "선택 없음", "未选择", "未選取"},
    {"Story %1: %2", "ストーリー %1：%2", "스토리 %1: %2", "文章 %1：%2", "文章 %1：%2"},
    {"caret at %1", "挿入点 %1", "삽입 지점 %1", "插入点 %1", "插入點 %1"},
    {"characters %1–%2 selected", "%1～%2 文字目を選択", "%1–%2번째 문자 선택됨", "已选择第 %1–%2 个字符",
     "已選取第 %1–%2 個字元"},
    {"no kinsoku set", "禁則処理セットなし", "금칙 세트 없음", "无避头尾集", "無避頭尾集"},
    {"list.separator", "、", ", ", "、", "、", ", "},
    {"1 line", "1 行", "1줄", "1 行", "1 行"},
    {"%1 lines", "%1 行", "%1줄", "%1 行", "%1 行"},
    {"%1 lines in %2 stories at %3 characters", "%2 ストーリー・%1 行（%3字詰め）", "스토리 %2개, %1줄(한 줄 %3자)",
     "%2 篇文章，共 %1 行（每行 %3 字）", "%2 篇文章，共 %1 行（每行 %3 字）"},

    // Above each story: its caption, and the legend's entry for text that names no set
    {"Story %1", "ストーリー %1", "스토리 %1", "文章 %1", "文章 %1"},
    {"no set", "セットなし", "세트 없음", "无避头尾集", "無避頭尾集"},

    // The title of a document without a file
    {"Untitled", "名称未設定", "제목 없음", "未命名", "未命名"},
    {"Sample", "サンプル", "샘플", "示例", "範例"},

    // Closing with unsaved changes; the buttons are the alerts' own (AlertStrings.cpp)
    {"Do you want to save the changes to \"%1\" before closing it?", "閉じる前に「%1」の変更を保存しますか？",
     "닫기 전에 “%1”의 변경 사항을 저장하시겠습니까?", "关闭前要保存对“%1”所做的更改吗？",
     "關閉前要儲存對「%1」所做的變更嗎？"},

    {"Exporting the page...", "ページを書き出しています...", "페이지를 내보내는 중...", "正在导出页面...",
     "正在匯出頁面..."},
};

}  // namespace

std::span<const LocalizedText> WindowStrings() {
  return kTexts;
}
