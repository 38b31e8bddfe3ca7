// The one rule for the names of kinsoku sets that a document or the defaults can store: the store
// checks it when it reads a file, the create command before it makes a set, and the New Set
// dialog (through IKinsokuTableUtils) before it closes, so that no set gets a name that would make
// its document refuse to save.
#pragma once

#include <cstddef>
#include <string_view>

namespace KinsokuSetNameRule {

constexpr size_t kMaxLength = 255;

// Whether name may be stored: 1 to kMaxLength characters, each a Unicode scalar value (no
// surrogate code point, nothing above U+10FFFF) that is neither a control character (U+0000 to
// U+001F, U+007F to U+009F) nor a line or paragraph separator (U+2028, U+2029). Whether the name is
// taken is not part of it.
bool Accepts(std::u32string_view name);
// The same for UTF-8 text, which must also be strict UTF-8 (no malformed or overlong sequences,
// no encoded surrogates).
bool AcceptsUTF8(std::string_view name);

}  // namespace KinsokuSetNameRule
