// Mnemonics in labels: "&New..." underlines N, and Alt+N presses the button or opens the menu.
// The marker is kept in the translated label for the faces that underline it (Qt does so itself);
// every other reader (the state report, the script driver, alert answers) takes the label without it.
//
// Host choices, as Qt reads them: "&&" stands for a literal "&"; "(&N)", the usual form after a
// CJK label ("新規(&N)..."), goes as a whole with the spaces before it; the first marker is the
// mnemonic; a trailing "&" names nothing and is left out.
#pragma once

#include <string>
#include <string_view>

namespace Mnemonic {

// label as read without a face: markers removed, "&&" as "&".
std::string Strip(std::string_view label);
// The character after the first marker, as written ("N"); empty when the label has none.
std::string Of(std::string_view label);

}  // namespace Mnemonic
