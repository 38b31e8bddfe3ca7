/*
 * Names the current set in a translated question and saves it if the user agrees.
 */
#include "KinsokuSaveChangesPrompt.h"

#include "CAlert.h"

void AskToSaveModifiedSet(IKinsokuDlgSetManager* setManager) {
  if (!setManager || !setManager->IsModified()) return;
  KedString message("Kinsoku set \"^1\" is saved so that the content is modified.");
  message.Translate();
  ReplaceStringParameters(&message, setManager->GetCurrentSetName());
  // Answer 1 is "Yes"; any other leaves the set unsaved.
  if (CAlert::ModalAlert(message, KedString("Yes"), KedString("No"), KedString(), 1, 2) == 1)
    setManager->SaveCurrentSet();
}
