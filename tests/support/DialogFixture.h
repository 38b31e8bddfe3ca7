// Dialogs of the real host: the plug-in's main dialog built from its resource data, or a minimal
// dialog object carrying the set manager and four character tables, with scripted alert answers and
// a recording observer of the set manager's broadcasts. Implemented with host/ui.
#pragma once

#include <string>

#include "DocumentFixture.h"
#include "IDialog.h"
#include "IKinsokuDlgSetManager.h"
#include "RecordingObserver.h"
#include "ui/Presenter.h"

class DialogFixture : public DocumentFixture {
 protected:
  void SetUp() override;
  void TearDown() override;  // closes every dialog still open (Cancel), then checks the account

  // A minimal dialog object built in code (no resource data): the host's dialog class plus the set
  // manager, four character tables kKinsokuDlgGraphWindow0..3WidgetID (each with the host's grid
  // selection range, the plug-in's selection data and a plain hosted view of 300 x 140 for table 0
  // and 300 x 60 for tables 1 to 3), their scroll bars kKinsokuDlgScrollBar0..3WidgetID, and the
  // entry field kKinsokuDlgCharTextEditWidgetID. Not opened; the recorder is attached.
  IKedUnknown* MakeSetManagerDialog();
  // The main dialog from the plug-in's resource kKinsokuDlgRsrcID through the dialog manager,
  // opened (observers attached, controller initialised); the recorder is attached.
  IDialog* OpenMainDialog();

  IKedUnknown* DialogBoss();            // the last dialog made; not counted
  IKinsokuDlgSetManager* SetManager();  // on DialogBoss(); not counted
  IControlView* Widget(WidgetID id);    // in DialogBoss()'s panel; nil if none
  IControlView* WidgetNamed(const std::string& name);
  ScriptedPresenter& Answers();  // queue alert answers here
  const std::vector<AlertRecord>& AlertHistory();
  RecordingObserver& Recorder() { return fRecorder; }

  RecordingObserver fRecorder;
  Boss* fDialogBoss = nullptr;  // the last dialog made; not counted
};
