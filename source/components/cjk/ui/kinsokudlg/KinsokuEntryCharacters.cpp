#include "KinsokuEntryCharacters.h"

#include "IKinsokuDlgSetManager.h"
#include "InterfacePtr.h"
#include "KinsokuNewSetDialog.h"
#include "UtilsBoss.h"

int32 AddEntryCharacters(IKinsokuDlgSetManager* setManager, const KedString& text, IKedUnknown* caller) {
  if (!setManager) return 0;

  WideString chars;
  {
    // Without the host's character-code service the field can only be read as typed.
    InterfacePtr<ICharacterCodeUtils> codes(UtilsBoss::QueryUtils<ICharacterCodeUtils>());
    const int32 encoding = codes ? codes->EncodingForIndex(setManager->GetEncoding()) : 0;
    if (encoding == 0)
      chars = text;
    else
      // An invalid code gives a character that the set manager refuses with its own message.
      chars.Append(codes->CodeToChar(text, encoding));
  }

  if (setManager->IsCurrentSetEditable()) return setManager->InsertChars(chars, kTrue);

  if (setManager->ConfirmCreateSet()) {
    setManager->SetPendingInsert(chars);
    OpenNewSetDialog(caller);
  }
  return 0;
}
