// The character tests of the text engine: white space (ICU's White_Space property) and the host's
// own control characters (the list documented at TextChar in UtilsBoss.h).
#include <unicode/uchar.h>

#include "UtilsBoss.h"

bool16 UnicodeClass::IsWhiteSpace(UTF32TextChar c) {
  if (c > 0x10FFFF) return kFalse;
  return u_hasBinaryProperty(UChar32(c), UCHAR_WHITE_SPACE) ? kTrue : kFalse;
}

bool16 TextChar::IsVornSpecificChar(UTF32TextChar c) {
  switch (c) {
    case 0x0003:  // end of nested style
    case 0x0007:  // indent to here
    case 0x0008:  // right-indent tab
    case 0x0009:  // tab
    case 0x000A:  // forced line break
    case 0x000D:  // paragraph end
    case 0x0018:  // page-number marker
    case 0x0019:  // section marker
    case 0x001A:  // reserved for the text engine
      return kTrue;
    default:
      return kFalse;
  }
}
