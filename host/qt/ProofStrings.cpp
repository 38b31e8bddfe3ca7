// The texts of the proof that File → Export Page writes (QtPageExport): its heading, the foot of
// each PDF page and the messages of an export that cannot be done. The heading's measure, counts
// and legend entries are the window's (WindowStrings.cpp). Each key is its English text.
#include "qt/ShellStrings.h"

namespace {

const LocalizedText kTexts[] = {
    {"1 story", "1 ストーリー", "스토리 1개", "1 篇文章", "1 篇文章"},
    {"%1 stories", "%1 ストーリー", "스토리 %1개", "%1 篇文章", "%1 篇文章"},
    {"Kinsoku sets:", "禁則処理セット：", "금칙 세트:", "避头尾集：", "避頭尾集："},
    {"%1 · page %2 of %3", "%1 · %2 / %3 ページ", "%1 · %2/%3페이지", "%1 · 第 %2 页，共 %3 页",
     "%1 · 第 %2 頁，共 %3 頁"},
    {"Cannot export \"%1\": the page is %2 pixels tall, more than one PNG image holds (%3); export it as PDF, "
     "which takes it page by page.",
     "「%1」を書き出せません。ページの高さが %2 ピクセルあり、1 枚の PNG 画像に収まる高さ（%3）を超えています。"
     "ページごとに分けて書き出せる PDF で書き出してください。",
     "“%1”을(를) 내보낼 수 없습니다. 페이지 높이가 %2픽셀로, PNG 이미지 한 장에 담을 수 있는 높이(%3)보다 큽니다. "
     "페이지별로 나누어 내보내는 PDF로 내보내십시오.",
     "无法导出“%1”：页面高 %2 像素，超出一张 PNG 图像所能容纳的高度（%3）；请导出为 PDF，它会分页输出。",
     "無法匯出「%1」：頁面高 %2 像素，超過一張 PNG 影像所能容納的高度（%3）；請匯出為 PDF，它會分頁輸出。"},
    {"Cannot export \"%1\": there is not enough memory.", "「%1」を書き出せません。メモリが足りません。",
     "“%1”을(를) 내보낼 수 없습니다. 메모리가 부족합니다.", "无法导出“%1”：内存不足。", "無法匯出「%1」：記憶體不足。"},
    {"Cannot export \"%1\": the file cannot be written.", "「%1」を書き出せません。ファイルに書き込めません。",
     "“%1”을(를) 내보낼 수 없습니다. 파일을 쓸 수 없습니다.", "无法导出“%1”：无法写入文件。",
     "無法匯出「%1」：無法寫入檔案。"},
    {"Cannot export \"%1\": name a .pdf or a .png file.",
     "「%1」を書き出せません。拡張子が .pdf か .png のファイル名を指定してください。",
     "“%1”을(를) 내보낼 수 없습니다. .pdf 또는 .png 파일 이름을 지정하십시오.",
     "无法导出“%1”：请指定 .pdf 或 .png 文件。", "無法匯出「%1」：請指定 .pdf 或 .png 檔案。"},
};

}  // namespace

std::span<const LocalizedText> ProofStrings() {
  return kTexts;
}
