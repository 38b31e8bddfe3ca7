// Plain text as it comes into a story from outside (a text file, the clipboard): checked to be
// UTF-8 text and given the text model's line ends.
//
// Choices of this host:
// - A byte-order mark at the start is no character of the text; it is dropped.
// - Every line end (CR LF, LF, a lone CR, NEL U+0085 and the paragraph separator U+2029) ends a
//   paragraph: it becomes U+000D, the text model's paragraph end. The line separator U+2028 becomes
//   U+000A, its forced line break. Every other character stays as it is.
// - Bytes that are no UTF-8, and a NUL (which no story may hold), make no text.
#pragma once

#include <string>
#include <string_view>

namespace PlainText {

// The characters of utf8 as a story holds them; false with *why, the reason as the rest of a
// sentence about the text ("is UTF-16 text, not UTF-8", "holds a NUL character on line 3", "is not
// UTF-8 text: byte 0xFF on line 12 is no part of a UTF-8 character").
bool Read(std::string_view utf8, std::u32string* text, std::string* why);

// chars with their line ends made the text model's (see above).
std::u32string WithParagraphs(std::u32string_view chars);

}  // namespace PlainText
