// Identifiers of the Kinsoku Set editor, shared by the module and its resource data.
#pragma once

#include "KedTypes.h"

// Plug-in, action and view resources.
constexpr PluginID kKinsokuDlgPluginID = 0xC201;
constexpr ActionID kKinsokuDlgActionID = 0xC201;
constexpr RsrcID kKinsokuDlgRsrcID = 1020;
constexpr RsrcID kKinsokuNewSetDlgRsrcID = 1030;

// Implementations.
constexpr ImplementationID kKinsokuDlgControllerImpl = 0xC204;
constexpr ImplementationID kGraphWindowObserverImpl = 0xC205;
constexpr ImplementationID kGraphWindowViewImpl = 0xC206;
constexpr ImplementationID kGraphWindowEHImpl = 0xC207;
constexpr ImplementationID kKinsokuDlgCharTextEditObsImpl = 0xC208;
constexpr ImplementationID kKinsokuDlgCharTextEditEHImpl = 0xC209;
constexpr ImplementationID kKinsokuDlgEncodingBtnObsImpl = 0xC20A;
constexpr ImplementationID kKinsokuRemoveButtonObsImpl = 0xC20C;
constexpr ImplementationID kKinsokuAddButtonObsImpl = 0xC20D;
constexpr ImplementationID kKinsokuNewButtonObserverImpl = 0xC20E;
constexpr ImplementationID kKinsokuDelButtonObserverImpl = 0xC20F;
constexpr ImplementationID kKinsokuSaveButtonObserverImpl = 0xC210;
constexpr ImplementationID kKinsokuNewDialogControllerImpl = 0xC211;
constexpr ImplementationID kKinsokuDlgSelectDataImpl = 0xC214;
constexpr ImplementationID kKinsokuSetNameObserverImpl = 0xC215;
constexpr ImplementationID kKinsokuDlgSetManagerImpl = 0xC216;
constexpr ImplementationID kKinsokuDlgMenuComponentImpl = 0xC217;

// Interfaces; each is also the protocol of its implementation's broadcasts.
constexpr PMIID IID_IKINSOKUDLGSELECTDATA = 0xC203;
constexpr PMIID IID_IKINSOKUDLGSETMANAGER = 0xC204;

// Widgets of the main dialog, and of the New Set dialog.
constexpr WidgetID kKinsokuDlgGraphWindow0WidgetID = 0xC204;
constexpr WidgetID kKinsokuDlgGraphWindow1WidgetID = 0xC205;
constexpr WidgetID kKinsokuDlgGraphWindow2WidgetID = 0xC206;
constexpr WidgetID kKinsokuDlgGraphWindow3WidgetID = 0xC207;
constexpr WidgetID kKinsokuDlgCharTextEditWidgetID = 0xC20A;
constexpr WidgetID kKinsokuDlgInClassWidgetID = 0xC20B;
constexpr WidgetID kKinsokuDlgAtEndWidgetID = 0xC20C;
constexpr WidgetID kKinsokuNewSetNameWidgetID = 0xC211;
constexpr WidgetID kKinsokuNewSetBaseListWidgetID = 0xC212;
constexpr WidgetID kKinsokuDlgScrollBar0WidgetID = 0xC228;
constexpr WidgetID kKinsokuDlgScrollBar1WidgetID = 0xC229;
constexpr WidgetID kKinsokuDlgScrollBar2WidgetID = 0xC22A;
constexpr WidgetID kKinsokuDlgScrollBar3WidgetID = 0xC22B;

// Change messages.
constexpr ClassID kKinsokuDlgSelectDataChangedMessage = 0xC201;
constexpr ClassID kKinsokuDlgSetLoadedMessage = 0xC202;
constexpr ClassID kKinsokuDlgClassChangedMessage = 0xC203;
constexpr ClassID kKinsokuDlgSelectionRangeChangedMessage = 0xC204;
constexpr ClassID kKinsokuDlgModifiedChangedMessage = 0xC205;
constexpr ClassID kKinsokuDlgEncodingChangedMessage = 0xC206;
constexpr ClassID kKinsokuDlgSetCreatedMessage = 0xC207;
constexpr ClassID kKinsokuDlgSetDeletedMessage = 0xC208;
constexpr ClassID kKinsokuDlgCharsAddedMessage = 0xC209;
constexpr ClassID kKinsokuDlgCharsRemovedMessage = 0xC20A;

// Boss classes of the plug-in's resource data (KinsokuDlg.kres): the two dialogs, the widgets that
// carry the plug-in's implementations, and the menu's action component. A space of their own, apart
// from the change messages above although both are ClassIDs.
constexpr ClassID kKinsokuDlgBoss = 0xC201;               // the main dialog: controller and set manager
constexpr ClassID kKinsokuGraphWindowBoss = 0xC202;       // one character table
constexpr ClassID kKinsokuSetNameListBoss = 0xC203;       // the set-name drop-down list
constexpr ClassID kKinsokuCharTextEditBoss = 0xC204;      // the character entry field
constexpr ClassID kKinsokuEncodingBtnBoss = 0xC205;       // the encoding selector
constexpr ClassID kKinsokuNewButtonBoss = 0xC206;
constexpr ClassID kKinsokuSaveButtonBoss = 0xC207;
constexpr ClassID kKinsokuDelButtonBoss = 0xC208;
constexpr ClassID kKinsokuAddButtonBoss = 0xC209;
constexpr ClassID kKinsokuRemoveButtonBoss = 0xC20A;
constexpr ClassID kKinsokuNewSetDlgBoss = 0xC20B;         // the New Set dialog
constexpr ClassID kKinsokuDlgMenuComponentBoss = 0xC20C;  // serves kKinsokuDlgActionID
