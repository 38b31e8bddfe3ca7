// Identifiers of the host's own interfaces, boss classes, implementations and messages.
// They live below 0x1000, apart from every plug-in's range (the Kinsoku Set editor uses 0xC2xx).
#pragma once

#include "KedTypes.h"

// ---- Interface IDs (also the protocols of broadcasts) ----
constexpr PMIID IID_IKEDUNKNOWN = 0x0001;
constexpr PMIID IID_ISESSION = 0x0101;
constexpr PMIID IID_IAPPLICATION = 0x0102;
constexpr PMIID IID_IIMPLEMENTATIONREGISTRY = 0x0103;
constexpr PMIID IID_ISUBJECT = 0x0104;
constexpr PMIID IID_IOBSERVER = 0x0105;
constexpr PMIID IID_ISESSIONSTATE = 0x0106;
constexpr PMIID IID_IDIALOGMGR = 0x0107;
constexpr PMIID IID_IACTIVECONTEXT = 0x0108;

constexpr PMIID IID_ICONTROLVIEW = 0x0110;
constexpr PMIID IID_IPANELCONTROLDATA = 0x0111;
constexpr PMIID IID_IWIDGETPARENT = 0x0112;
constexpr PMIID IID_ITEXTCONTROLDATA = 0x0113;       // also the protocol of text changes
constexpr PMIID IID_ITEXTSELECTION = 0x0114;         // an edit box's text selection
constexpr PMIID IID_IDROPDOWNLISTCONTROLLER = 0x0115;
constexpr PMIID IID_ISTRINGLISTCONTROLDATA = 0x0116; // also the protocol of drop-down choices
constexpr PMIID IID_ISCROLLBARDATA = 0x0117;         // also the protocol of scroll value changes
constexpr PMIID IID_IGRIDSELECTIONRANGE = 0x0118;
constexpr PMIID IID_IEVENTHANDLER = 0x0119;
constexpr PMIID IID_IKEYFOCUSHANDLER = 0x011A;
constexpr PMIID IID_IWINDOWROOT = 0x011B;            // marks the root view of a window
constexpr PMIID IID_IBUTTONSTATE = 0x011C;           // a button's state; the protocol of presses
constexpr PMIID IID_IDIALOG = 0x011D;
constexpr PMIID IID_IDIALOGCONTROLLER = 0x011E;
constexpr PMIID IID_IACTIONCOMPONENT = 0x011F;
constexpr PMIID IID_IINTERFACECOLORS = 0x0120;
constexpr PMIID IID_IFONTMGR = 0x0121;
constexpr PMIID IID_IWIDGETLABEL = 0x0122;           // a widget's static label (static text, button title)

constexpr PMIID IID_IKINSOKUTABLELIST = 0x0130;
constexpr PMIID IID_IKINSOKUTABLE = 0x0131;
constexpr PMIID IID_ISETNAMEDATA = 0x0132;   // the name of a kinsoku table record, or of a command's new table
constexpr PMIID IID_IUIDDATA = 0x0133;       // a UID value (the kinsoku-set text attribute)
constexpr PMIID IID_IUIDREFDATA = 0x0134;    // a database and a UID (command data)
constexpr PMIID IID_ICOMMAND = 0x0135;
constexpr PMIID IID_ITEXTATTRIBUTESUITE = 0x0136;
constexpr PMIID IID_IATTRIBUTESCAN = 0x0137;
constexpr PMIID IID_ISELECTIONMANAGER = 0x0138;
constexpr PMIID IID_IKINSOKUTABLEUTILS = 0x0139;
constexpr PMIID IID_ISELECTIONUTILS = 0x013A;
constexpr PMIID IID_ICHARACTERCODEUTILS = 0x013B;
constexpr PMIID IID_IDOCUMENT = 0x013C;
constexpr PMIID IID_ISTORYLIST = 0x013D;

// ---- Boss classes of the host ----
constexpr ClassID kInvalidClass = 0;
constexpr ClassID kSessionBoss = 0x0201;
constexpr ClassID kApplicationBoss = 0x0202;
constexpr ClassID kUtilsBoss = 0x0203;
constexpr ClassID kDocumentBoss = 0x0204;          // a document's root record: table list, stories, scan
constexpr ClassID kWorkspaceBoss = 0x0205;         // the defaults' root record: table list, scan
constexpr ClassID kKinsokuTableBoss = 0x0206;      // one kinsoku table record
constexpr ClassID kKinsokuSetAttrBoss = 0x0207;    // the kinsoku-set text attribute
constexpr ClassID kStoryBoss = 0x0208;
constexpr ClassID kSelectionBoss = 0x0209;         // the active context's selection
constexpr ClassID kCreateKinsokuTableCmdBoss = 0x0210;  // also the ID under which it is broadcast
constexpr ClassID kDeleteKinsokuTableCmdBoss = 0x0211;
constexpr ClassID kActionComponentBoss = 0x0212;
constexpr ClassID kImportKinsokuSetsCmdBoss = 0x0213;  // sets from outside as new user tables, one step

// Widget classes, which a plug-in's resource data may extend.
constexpr ClassID kDialogBoss = 0x0220;
constexpr ClassID kGroupPanelWidgetBoss = 0x0221;
constexpr ClassID kStaticTextWidgetBoss = 0x0222;
constexpr ClassID kButtonWidgetBoss = 0x0223;
constexpr ClassID kEditBoxWidgetBoss = 0x0224;
constexpr ClassID kDropDownListWidgetBoss = 0x0225;
constexpr ClassID kScrollBarWidgetBoss = 0x0226;
constexpr ClassID kHostedWidgetBoss = 0x0227;      // a control view drawn by its own implementation

// ---- Host implementation IDs ----
constexpr ImplementationID kSubjectImpl = 0x0301;
constexpr ImplementationID kControlViewImpl = 0x0302;
constexpr ImplementationID kPanelControlDataImpl = 0x0303;
constexpr ImplementationID kWidgetParentImpl = 0x0304;
constexpr ImplementationID kTextControlDataImpl = 0x0305;
constexpr ImplementationID kTextSelectionImpl = 0x0306;
constexpr ImplementationID kDropDownListControllerImpl = 0x0307;
constexpr ImplementationID kStringListControlDataImpl = 0x0308;
constexpr ImplementationID kScrollBarDataImpl = 0x0309;
constexpr ImplementationID kGridSelectionRangeImpl = 0x030A;
constexpr ImplementationID kDefaultEventHandlerImpl = 0x030B;
constexpr ImplementationID kEditBoxEventHandlerImpl = 0x030C;
constexpr ImplementationID kButtonStateImpl = 0x030D;
constexpr ImplementationID kDialogImpl = 0x030E;
constexpr ImplementationID kDefaultDialogControllerImpl = 0x030F;
constexpr ImplementationID kPlainObserverImpl = 0x0310;   // an observer that does nothing
constexpr ImplementationID kKeyFocusHandlerImpl = 0x0311;
constexpr ImplementationID kWindowRootImpl = 0x0312;
constexpr ImplementationID kWidgetLabelImpl = 0x0313;
constexpr ImplementationID kHostedWidgetViewImpl = 0x0314;  // plain hosted view: draws nothing
constexpr ImplementationID kHostedWidgetEHImpl = 0x0315;    // plain hosted event handler: passes everything on

// ---- Change messages of the host's widgets ----
constexpr ClassID kTrueStateMessage = 0x0401;        // a button was pressed (protocol IID_IBUTTONSTATE)
constexpr ClassID kPopupChangeStateMessage = 0x0402; // a drop-down's selection changed (IID_ISTRINGLISTCONTROLDATA)
constexpr ClassID kScrollValueChangedMessage = 0x0403;   // a scroll bar's value was set (IID_ISCROLLBARDATA)
constexpr ClassID kScrollValueChangingMessage = 0x0404;  // a scroll bar is being dragged (IID_ISCROLLBARDATA)
constexpr ClassID kTextChangeStateMessage = 0x0405;  // an edit box's text changed (IID_ITEXTCONTROLDATA)

// ---- Fonts and colours of the host's user interface ----
constexpr PMIID IID_IKEDFONT = 0x0150;
constexpr PMIID IID_IFONTINSTANCE = 0x0151;
constexpr ClassID kFontBoss = 0x0240;           // one font made by the font manager
constexpr ClassID kFontInstanceBoss = 0x0241;   // a font at one size
constexpr ImplementationID kFontMgrImpl = 0x0340;
constexpr ImplementationID kKedFontImpl = 0x0341;
constexpr ImplementationID kFontInstanceImpl = 0x0342;
constexpr ImplementationID kInterfaceColorsImpl = 0x0343;

// ---- Character codes of the text area ----
constexpr ImplementationID kCharacterCodeUtilsImpl = 0x0360;  // ICharacterCodeUtils on kUtilsBoss

// ---- Text model: records, undo, stories, selection, kinsoku tables ----
constexpr PMIID IID_IRECORDSTATE = 0x0160;   // host-private: a record's whole state as bytes
constexpr PMIID IID_ISTORYTEXT = 0x0161;     // host-private: a story's text and attribute runs
constexpr ImplementationID kRecordStateImpl = 0x03A0;
constexpr ImplementationID kKinsokuTableImpl = 0x03A1;
constexpr ImplementationID kKinsokuTableNameImpl = 0x03A2;
constexpr ImplementationID kKinsokuTableListImpl = 0x03A3;
constexpr ImplementationID kStoryListImpl = 0x03A4;
constexpr ImplementationID kStoryTextImpl = 0x03A5;
constexpr ImplementationID kAttributeScanImpl = 0x03A6;
constexpr ImplementationID kUIDDataImpl = 0x03A7;
constexpr ImplementationID kUIDRefDataImpl = 0x03A8;
constexpr ImplementationID kSetNameDataImpl = 0x03A9;
constexpr ImplementationID kCreateKinsokuTableCmdImpl = 0x03AA;
constexpr ImplementationID kDeleteKinsokuTableCmdImpl = 0x03AB;
constexpr ImplementationID kTextAttributeSuiteImpl = 0x03AC;
constexpr ImplementationID kSelectionManagerImpl = 0x03AD;
constexpr ImplementationID kKinsokuTableUtilsImpl = 0x03AE;
constexpr ImplementationID kSelectionUtilsImpl = 0x03AF;
constexpr ImplementationID kImportKinsokuSetsCmdImpl = 0x03B0;

// ---- Widget model, dialogs and menus ----
constexpr ImplementationID kApplicationImpl = 0x0316;          // IApplication on kApplicationBoss
constexpr ImplementationID kDialogMgrImpl = 0x0317;            // IDialogMgr on kApplicationBoss
constexpr ImplementationID kButtonEventHandlerImpl = 0x0318;   // a click presses the button
constexpr ImplementationID kDropDownEventHandlerImpl = 0x0319; // Up and Down choose the neighbouring entry
constexpr ImplementationID kScrollBarEventHandlerImpl = 0x031A; // a click or drag sets the value by position
// Buttons that the dialog itself answers: a press of the button with this ID presses the dialog's
// OK (respectively Cancel), after the button's own broadcast.
constexpr WidgetID kOKButtonWidgetID = 0x0501;
constexpr WidgetID kCancelButtonWidgetID = 0x0502;
// A string list changed (IID_ISTRINGLISTCONTROLDATA), when its change asked for notification.
constexpr ClassID kStringListChangedMessage = 0x0406;
constexpr ImplementationID kActionComponentImpl = 0x031B;  // CActionComponent: enables and performs nothing
