// A proof of the document's page to send to a colleague: the stories as composed at the
// document's measure (QtStoryPainter, as the window shows them, without the selection), under a
// heading with the document's title, its measure and the legend of the kinsoku sets its runs use.
//
// Choices of this face:
// - PDF: A4 pages with margins of 15 mm, the text scaled to the width of the page (a cell at
//   most 8 mm wide); a page ends before a line that does not fit, a story's caption never stands
//   alone at the foot of a page, and each page's foot gives its number.
// - PNG: the whole page in one image at the window's scale (one pixel per pixel of the window).
//   A page taller than kMaxImageHeight pixels is refused, with a message that points to PDF.
// Needs a QGuiApplication.
#pragma once

#include <QString>
#include <functional>

class Document;

namespace QtPageExport {

inline constexpr int kMaxImageHeight = 32767;

// Told after each page of a PDF how many are done of how many; answers false to stop.
using Progress = std::function<bool(int done, int pages)>;

// Writes the proof to path as PDF or PNG, chosen by its suffix (.pdf, .png, in any case); false
// with *error, a sentence naming the file, when the suffix is neither or the file cannot be written,
// and false with *error empty when progress stopped it (the file is removed then).
bool Write(Document& document, const QString& path, QString* error, const Progress& progress = Progress());

}  // namespace QtPageExport
