// Text that comes into a document from outside: a UTF-8 text file imported as a new story, and the
// clipboard's text pasted where the user is (PlainText reads both). Each is one undo step, named
// after it, and the text it brings names the document's default kinsoku set.
//
// Choices of this host:
// - Import adds the story after the others. The file's last line end closes its last paragraph
//   and is not kept as an empty one after it. The caret goes to the start of the new story, so
//   the window shows where the text went.
// - Paste replaces the selected characters, or goes in at the caret, and leaves the caret after
//   what it put in; the characters before and after keep their sets. With nothing selected it
//   adds a new story after the others, as import does (a page-layout program places pasted text
//   in a frame of its own then). Every line end of the clipboard's text is kept.
// - Text that would make a story longer than a document can store (StoreCheck) is refused, and
//   so is a file that is too large to be one before it is read.
#pragma once

#include <string>
#include <string_view>

class Document;

namespace TextInsertion {

// Imports the text file at path into doc; false with *message, a sentence naming the file, when
// it cannot be read or holds no UTF-8 text (nothing changes then).
bool ImportFile(Document& doc, const std::string& path, std::string* message);

// Pastes utf8 (the clipboard's text) into doc; false with *message when it is empty or no UTF-8
// text, or too long (nothing changes then).
bool Paste(Document& doc, std::string_view utf8, std::string* message);

}  // namespace TextInsertion
