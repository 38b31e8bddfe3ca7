// The texts of the document window's files: File → Open Recent and documents dropped on the window.
// Each key is its English text.
#include "qt/ShellStrings.h"

const ShellStringTables& FileStrings() {
  static const ShellStringTables tables = EnglishTexts({
      "Open &Recent",
      "&Clear Menu",
      "This document can no longer be found.",
      "The document \"%1\" can no longer be found: it was moved, renamed or deleted. It has been removed "
      "from the Open Recent menu.",
      "Only Kinsoku documents (.kdoc files) can be opened by dropping them on the window.",
      "\"%1\" is not a Kinsoku document.",
      "\"%1\" is a folder.",
      "\"%1\" is not a file on this computer.",
  });
  return tables;
}
