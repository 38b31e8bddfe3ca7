// The texts of the document window's files: the titles and filters of its file dialogs (the
// dialogs themselves are Qt's, in Qt's translations), File → Open Recent, and documents dropped
// on the window. Each key is its English text.
#include "qt/ShellStrings.h"

namespace {

// Each row gives one text in a fixed order: the English key, then Japanese, Korean, Simplified
// Chinese and Traditional Chinese. Rewording the English changes the key, so every caller that
// asks for it has to change too. Adjacent literals join into one string, so a comma lost between
// two columns shifts the rest of the row. Placeholders such as %1 stay in each translation. The
// file patterns in parentheses, such as (*.kdoc), stay identical too, because Qt reads a dialog's
// filter from them. A message that names the Open Recent menu quotes that menu's own translation
// from the row above it.
const LocalizedText kTexts[] = {
    // File dialogs
    {"Open Document", "ドキュメントを開く", "문서 열기", "打开文档", "開啟文件"},
    {"Save Document", "ドキュメントを保存", "문서 저장", "保存文档", "儲存文件"},
    {"Import Text", "テキストの読み込み", "텍스트 가져오기", "导入文本", "匯入文字"},
    {"Export Page", "ページの書き出し", "페이지 내보내기", "导出页面", "匯出頁面"},
    {"Kinsoku documents (*.kdoc)", "禁則処理ドキュメント (*.kdoc)", "금칙 문서 (*.kdoc)", "避头尾文档 (*.kdoc)",
     "避頭尾文件 (*.kdoc)"},
    {"Text files (*.txt *.text)", "テキストファイル (*.txt *.text)", "텍스트 파일 (*.txt *.text)",
     "文本文件 (*.txt *.text)", "文字檔 (*.txt *.text)"},
    {"PDF files (*.pdf)", "PDF ファイル (*.pdf)", "PDF 파일 (*.pdf)", "PDF 文件 (*.pdf)", "PDF 檔案 (*.pdf)"},
    {"PNG images (*.png)", "PNG 画像 (*.png)", "PNG 이미지 (*.png)", "PNG 图像 (*.png)", "PNG 影像 (*.png)"},
    {"All files (*)", "すべてのファイル (*)", "모든 파일 (*)", "所有文件 (*)", "所有檔案 (*)"},

    // Open Recent
    {"Open &Recent", "最近使ったファイル(&R)", "최근 파일 열기(&R)", "最近打开的文件(&R)", "最近開啟的檔案(&R)"},
    {"&Clear Menu", "メニューを消去(&C)", "메뉴 지우기(&C)", "清除菜单(&C)", "清除選單(&C)"},
    {"This document can no longer be found.", "このドキュメントは見つかりません。",
     "이 문서를 더 이상 찾을 수 없습니다.", "找不到此文档。", "找不到此文件。"},
    {"The document \"%1\" can no longer be found: it was moved, renamed or deleted. It has been removed from the "
     "Open Recent menu.",
     "ドキュメント「%1」が見つかりません。移動、名前の変更、削除のいずれかが行われました。「最近使ったファイル」"
     "メニューから取り除きました。",
     "문서 “%1”을(를) 더 이상 찾을 수 없습니다. 이동되었거나 이름이 바뀌었거나 삭제되었습니다. ‘최근 파일 열기’ "
     "메뉴에서 제거했습니다.",
     "找不到文档“%1”：它已被移动、重命名或删除。已将它从“最近打开的文件”菜单中移除。",
     "找不到文件「%1」：它已被移動、重新命名或刪除。已將它從「最近開啟的檔案」選單中移除。"},

    // Dropped files
    {"Only Kinsoku documents (.kdoc files) can be opened by dropping them on the window.",
     "ウィンドウにドロップして開けるのは、禁則処理ドキュメント（.kdoc ファイル）だけです。",
     "창에 끌어다 놓아 열 수 있는 것은 금칙 문서(.kdoc 파일)뿐입니다.",
     "只有避头尾文档（.kdoc 文件）可以通过拖放到窗口中打开。", "只有避頭尾文件（.kdoc 檔案）可以拖放到視窗中開啟。"},
    {"\"%1\" is not a Kinsoku document.", "「%1」は禁則処理ドキュメントではありません。",
     "“%1”은(는) 금칙 문서가 아닙니다.", "“%1”不是避头尾文档。", "「%1」不是避頭尾文件。"},
    {"\"%1\" is a folder.", "「%1」はフォルダです。", "“%1”은(는) 폴더입니다.", "“%1”是文件夹。", "「%1」是資料夾。"},
    {"\"%1\" is not a file on this computer.", "「%1」はこのコンピュータ上のファイルではありません。",
     "“%1”은(는) 이 컴퓨터에 있는 파일이 아닙니다.", "“%1”不是此计算机上的文件。", "「%1」不是這台電腦上的檔案。"},
};

}  // namespace

// The span views the array itself and takes its length from the array's type, so a new row is
// included without a count to update. The array has static storage, so the span and the strings it
// leads to stay valid for the whole run.
std::span<const LocalizedText> FileStrings() {
  return kTexts;
}
