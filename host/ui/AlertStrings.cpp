// The labels of the buttons of the host's own alerts (a window's close prompt, its warnings), by
// the English labels the Alerts service knows them by (Presenter.h), for every user-interface
// locale the host offers. The plug-in's tables give the labels they share with these as here.
#include "runtime/Translations.h"

namespace {

const LocalizedText kTexts[] = {
    {"OK", "OK", "확인", "确定", "確定"},
    {"Cancel", "キャンセル", "취소", "取消", "取消"},
    {"Save", "保存(&S)", "저장(&S)", "保存(&S)", "儲存(&S)", "&Save"},
    {"Don't Save", "保存しない", "저장 안 함", "不保存", "不儲存"},
};

HostStrings gStrings([](Translations& translations) { translations.AddTexts(kTexts); });

}  // namespace
