/*
 * Keeps the entry field and two position widgets in step with the active cell of the current
 * table. Messages broadcast on the dialog's subject arrive in Update, which sorts them by change
 * ID and calls RefreshEntryField. That method reads class, selection and encoding anew each time,
 * so a message needs to carry no data. The field is rewritten in all handled cases but the
 * creation of a set, where the typed text is kept.
 */
#include "KinsokuDlgCharTextEditObs.h"

#include "FactoryRecord.h"
#include "IKinsokuDlgSetManager.h"
#include "IPanelControlData.h"
#include "IWidgetData.h"
#include "InterfacePtr.h"
#include "KinsokuDlgID.h"
#include "KinsokuSetManagerLookup.h"
#include "UtilsBoss.h"

namespace {

// The main dialog's subject, on which the set manager broadcasts; counted; nil outside the dialog.
ISubject* QuerySetManagerSubject(const IKedUnknown* field) {
  // Two steps are needed: the ancestor that carries the set manager is found first, then its
  // subject is queried on that same object. The InterfacePtr releases the ancestor, and only the
  // subject's count passes to the caller.
  InterfacePtr<IWidgetParent> parent(field, IID_IWIDGETPARENT);
  InterfacePtr<IKedUnknown> dialog(parent ? parent->QueryParentFor(IID_IKINSOKUDLGSETMANAGER) : nullptr);
  return dialog ? static_cast<ISubject*>(dialog->QueryInterface(IID_ISUBJECT)) : nullptr;
}

}  // namespace

void KinsokuDlgCharTextEditObs::Update(ClassID theChange, ISubject* /*theSubject*/, PMIID /*protocol*/,
                                       void* /*changedBy*/) {
  switch (theChange) {
    case kKinsokuDlgClassChangedMessage:
    case kKinsokuDlgSelectionRangeChangedMessage:
    case kKinsokuDlgModifiedChangedMessage:
    case kKinsokuDlgEncodingChangedMessage:
    case kKinsokuDlgSetDeletedMessage:
    case kKinsokuDlgCharsAddedMessage:
    case kKinsokuDlgCharsRemovedMessage:
      RefreshEntryField(kFalse);
      break;
    case kKinsokuDlgSetCreatedMessage:
      // A code typed for the new set stays, ready to be added to it.
      RefreshEntryField(kTrue);
      break;
    default:
      break;
  }
}

void KinsokuDlgCharTextEditObs::AutoAttach() {
  InterfacePtr<ISubject> own(this, IID_ISUBJECT);
  if (own && !own->IsAttached(this, IID_ITEXTCONTROLDATA, GetAttachIID()))
    own->AttachObserver(this, IID_ITEXTCONTROLDATA, GetAttachIID());
  // Nil outside the main dialog; then the observer is attached to the field's own subject alone.
  InterfacePtr<ISubject> dialog(QuerySetManagerSubject(this));
  if (dialog && !dialog->IsAttached(this, IID_IKINSOKUDLGSETMANAGER, GetAttachIID()))
    dialog->AttachObserver(this, IID_IKINSOKUDLGSETMANAGER, GetAttachIID());
}

void KinsokuDlgCharTextEditObs::AutoDetach() {
  InterfacePtr<ISubject> own(this, IID_ISUBJECT);
  if (own && own->IsAttached(this, IID_ITEXTCONTROLDATA, GetAttachIID()))
    own->DetachObserver(this, IID_ITEXTCONTROLDATA, GetAttachIID());
  InterfacePtr<ISubject> dialog(QuerySetManagerSubject(this));
  if (dialog && dialog->IsAttached(this, IID_IKINSOKUDLGSETMANAGER, GetAttachIID()))
    dialog->DetachObserver(this, IID_IKINSOKUDLGSETMANAGER, GetAttachIID());
}

KinsokuDlgCharTextEditObs::~KinsokuDlgCharTextEditObs() = default;

// keepText spares only the text; the text selection and the two position widgets are brought up to
// date either way.
void KinsokuDlgCharTextEditObs::RefreshEntryField(bool16 keepText) {
  InterfacePtr<IKinsokuDlgSetManager> setManager(QuerySetManagerOf(this));
  if (!setManager) return;
  InterfacePtr<IPanelControlData> panel(setManager.get(), IID_IPANELCONTROLDATA);
  if (!panel) return;

  const int32 current = setManager->GetCurrentClass();
  InterfacePtr<IGridSelectionRange> range(panel->FindWidget(setManager->GetWidgetForClass(current), kAllWidgetLevels),
                                          IID_IGRIDSELECTIONRANGE);
  // Without the current table's selection there is no character to show.
  if (!range) return;
  // The start can equal the class length, when the end cell is active, or lie far beyond it, as in
  // a table whose range is still the one set by its constructor.
  const UTF32TextChar shown = setManager->GetCharAt(current, range->GetStart());

  InterfacePtr<ITextControlData> textData(this, IID_ITEXTCONTROLDATA);
  if (textData && !keepText) {
    InterfacePtr<ICharacterCodeUtils> codes(UtilsBoss::QueryUtils<ICharacterCodeUtils>());
    // The set manager holds the encoding as an index, which must be turned into the encoding
    // itself before CharToCode can use it. Without the code utilities the old text stays.
    if (codes)
      textData->SetString(codes->CharToCode(shown, codes->EncodingForIndex(setManager->GetEncoding())), kTrue, kFalse,
                          kTrue);
  }
  InterfacePtr<ITextSelection> textSelection(this, IID_ITEXTSELECTION);
  if (textSelection) textSelection->Select(0, -1);

  IControlView* atEnd = panel->FindWidget(kKinsokuDlgAtEndWidgetID, kAllWidgetLevels);
  IControlView* inClass = panel->FindWidget(kKinsokuDlgInClassWidgetID, kAllWidgetLevels);
  // Both widgets are required, so that they switch together and never contradict each other.
  if (atEnd && inClass) {
    // With 40 characters, start 39 is still in the class and start 40 is at its end. In an empty
    // class even start 0 counts as the end.
    if (range->GetStart() < setManager->GetCharCount(current)) {
      atEnd->Hide();
      inClass->Show();
    } else {
      atEnd->Show();
      inClass->Hide();
    }
  }
}

namespace {
FactoryRecord gCharTextEditObsFactory(kKinsokuDlgCharTextEditObsImpl, CreateImpl<KinsokuDlgCharTextEditObs>,
                                      DestroyImpl<KinsokuDlgCharTextEditObs>, SizeImpl<KinsokuDlgCharTextEditObs>);
}  // namespace
