// Dialogs: the dialog manager, a dialog, and dialog controllers.
//
// Life of a dialog: building (bosses made from the view resource) -> open (AutoAttach of every
// observer, in layout order, then the controller's InitializeDialogFields) -> on OK:
// ValidateDialogFields (non-zero: stays open) -> on Cancel: CancelDialog -> closing:
// CloseDialogFields, once -> AutoDetach of every observer -> closed (the widgets are released).
// Open does not block: a dialog is modal in that it alone takes input until it closes.
#pragma once

#include "IControlView.h"
#include "IPanelControlData.h"
#include "KedHostIDs.h"
#include "LocaleSetting.h"

class IActiveContext;

// The host's five-field resource specification.
struct RsrcSpec {
  LocaleID fLocale = kEnglishLocale;
  PluginID fPluginID = 0;
  RsrcType fType = 0;
  RsrcID fRsrcID = 0;
  bool16 fInitialize = kTrue;  // build and initialise the widgets now
};

class IDialog : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IDIALOG;
  enum State { kBuilding, kOpen, kValidating, kClosing, kClosed };
  // parent: the view the dialog is a child of (nil: none); a child dialog's widget parent chain
  // continues at that view. modal: always kTrue for these dialogs.
  virtual void Open(IControlView* parent = nullptr, bool16 modal = kTrue) = 0;
  virtual State GetState() const = 0;
  // The user's gestures: OK validates and closes on 0; Cancel closes.
  virtual void PressOK() = 0;
  virtual void PressCancel() = 0;
  virtual IControlView* GetParentView() const = 0;  // not counted
};

class IDialogMgr : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IDIALOGMGR;
  // kind 1: a modal dialog with OK and Cancel. The answer belongs to the manager (not counted);
  // nil when the resource cannot be built (reported through the assertion channel).
  virtual IDialog* CreateNewDialog(const RsrcSpec& spec, int32 kind, int32 version, bool16 movable,
                                   bool16 resizable) = 0;
};

class IDialogController : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IDIALOGCONTROLLER;
  virtual void ResetDialog() = 0;
  virtual void CancelDialog() = 0;
  virtual void DialogClosing() = 0;
  virtual void InitializeDialogFields(IActiveContext* context) = 0;
  // 0 lets the dialog close; any other value keeps it open and names the widget at fault.
  virtual WidgetID ValidateDialogFields(IActiveContext* context) = 0;
  virtual void ApplyDialogFields(IActiveContext* context, const WidgetID& widgetID) = 0;
  virtual void ResetDialogFields(IActiveContext* context) = 0;
  virtual void CloseDialogFields(IActiveContext* context) = 0;
};

// Base of dialog controllers. Every hook does nothing; ValidateDialogFields answers 0.
class KED_EXPORT CDialogController : public CKedPart<IDialogController> {
 public:
  explicit CDialogController(IKedUnknown* owner) : CKedPart<IDialogController>(owner) {}
  ~CDialogController() override;
  void ResetDialog() override;
  void CancelDialog() override;
  void DialogClosing() override;
  void InitializeDialogFields(IActiveContext* context) override;
  WidgetID ValidateDialogFields(IActiveContext* context) override;
  void ApplyDialogFields(IActiveContext* context, const WidgetID& widgetID) override;
  void ResetDialogFields(IActiveContext* context) override;
  void CloseDialogFields(IActiveContext* context) override;

 protected:
  // panel when given, counted again; otherwise the dialog's own panel. The caller releases it.
  IPanelControlData* QueryIfNilElseAddRef(IPanelControlData* panel = nullptr) const;
  // The nearest object that offers iid along the widget parent chain of the dialog's own boss
  // (for a child dialog: its parent view and up). Counted; nil if none.
  IKedUnknown* QueryOwnerFor(PMIID iid) const;
};
