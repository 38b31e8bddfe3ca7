// The built-in sample document that the program opens when it is given no document.
#pragma once

class Document;

// Fills an empty document: the built-in sets, the user set "Newspaper" (Japanese hard without the
// small kana in class 0, so that they may begin a line as newspapers allow), and stories in
// Japanese, Chinese and Korean whose runs use different sets, one of them partly without a set.
// The selection is the first sentence of the first story. No undo history, not modified.
void FillSampleDocument(Document& document);
