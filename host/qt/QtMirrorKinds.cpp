#include "qt/QtMirrorKinds.h"

#include "KedHostIDs.h"
#include "qt/QtButtonMirror.h"
#include "qt/QtDropDownMirror.h"
#include "qt/QtEditBoxMirror.h"
#include "qt/QtGroupMirror.h"
#include "qt/QtHostedMirror.h"
#include "qt/QtScrollBarMirror.h"
#include "qt/QtStaticTextMirror.h"
#include "runtime/Boss.h"
#include "runtime/ClassTable.h"
#include "runtime/Session.h"

namespace {

template <class Mirror>
constexpr QtMirrorKind KindOf(ClassID lineage, PMIID data) {
  return {lineage, data,
          [](QtDialogWindow& window, Boss* widget) -> QtWidgetMirror* { return new Mirror(window, widget); },
          &Mirror::Paint};
}

// The data of a foreign class is asked in this order: a scroll bar, a drop-down list, a button, an
// edit box (whose text selection sets it apart from a plain text).
const QtMirrorKind kKinds[] = {
    KindOf<QtScrollBarMirror>(kScrollBarWidgetBoss, IID_ISCROLLBARDATA),
    KindOf<QtDropDownMirror>(kDropDownListWidgetBoss, IID_IDROPDOWNLISTCONTROLLER),
    KindOf<QtButtonMirror>(kButtonWidgetBoss, IID_IBUTTONSTATE),
    KindOf<QtEditBoxMirror>(kEditBoxWidgetBoss, IID_ITEXTSELECTION),
    KindOf<QtHostedMirror>(kHostedWidgetBoss, 0),
    KindOf<QtGroupMirror>(kGroupPanelWidgetBoss, 0),
    KindOf<QtStaticTextMirror>(kStaticTextWidgetBoss, 0),
};

}  // namespace

const QtMirrorKind* QtMirrorKindOf(const Boss* widget) {
  // A class descends from one host class at most, so the lineage settles it before any data does.
  const ClassTable& classes = widget->GetSession().Classes();
  for (const QtMirrorKind& kind : kKinds)
    if (classes.IsA(widget->GetClass(), kind.fLineage)) return &kind;
  for (const QtMirrorKind& kind : kKinds)
    if (kind.fData && widget->Has(kind.fData)) return &kind;
  return nullptr;
}
