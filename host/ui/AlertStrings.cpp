// The labels of the buttons that the Alerts service knows by their English labels (Presenter.h),
// for every user-interface locale the host offers, so that the host's own alerts (a window's
// close prompt, its warnings) show them in the locale. A plug-in's tables may give them too.
#include "runtime/Translations.h"

namespace {

const LocalizedText kTexts[] = {
    {"OK", "OK", "확인", "确定", "確定"},     {"Cancel", "キャンセル", "취소", "取消", "取消"},
    {"Yes", "はい", "예", "是", "是"},        {"No", "いいえ", "아니요", "否", "否"},
    {"Save", "保存", "저장", "保存", "儲存"}, {"Don't Save", "保存しない", "저장 안 함", "不保存", "不儲存"},
};

HostStrings gStrings([](Translations& translations) { translations.AddTexts(kTexts); });

}  // namespace
