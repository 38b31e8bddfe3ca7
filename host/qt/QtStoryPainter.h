// The document's stories as a typesetter checks them, composed and drawn: each story broken by the
// line breaker at the document's measure under the kinsoku set of each run, its lines on a faint
// grid of the measure with their numbers, a run's characters in the display font of its set's
// script (the Korean, simplified and traditional Chinese built-in sets; every other run in the
// default font), a coloured mark under each cell naming the run's set, a character that hangs
// past the measure tinted in the cell after it; above each story a caption with its line count and
// the legend of its sets. The window's text view and the page exports draw with it, so a proof
// shows what the window shows. Needs a QGuiApplication; every character takes one cell, as the
// line breaker counts.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <string>
#include <vector>

#include "KedTypes.h"

class Document;
class QPainter;

class QtStoryPainter {
 public:
  // Geometry, in pixels.
  static constexpr int kCell = 26;       // a character cell
  static constexpr int kLinePitch = 40;  // from one line's top to the next one's
  static constexpr int kGutter = 56;     // line numbers left of the measure
  static constexpr int kMargin = 18;
  static constexpr int kCaption = 30;  // a story's caption above its lines
  static constexpr int kStoryGap = 22;

  struct Story {
    std::u32string fText;
    std::vector<size_t> fLineStarts;  // as the line breaker answered
    struct Run {
      int32 fStart, fEnd;
      UID fSet;
      QString fSetName;  // as shown; empty for no set
      QFont fFont;       // of the set's script
    };
    std::vector<Run> fRuns;
    int fTop = 0;        // the caption's top
    int fFirstLine = 0;  // the first line's top
    int Bottom() const { return fFirstLine + int(fLineStarts.size()) * kLinePitch; }
  };

  // What of a line is selected: characters fStart..fEnd of its story, a caret where they are equal.
  struct Selection {
    int32 fStart = 0;
    int32 fEnd = 0;
  };

  explicit QtStoryPainter(Document& document);

  // Every story of the document composed at measure, the first caption at top and each story
  // below the one before; the sets met get their colours in the order they are first met.
  std::vector<Story> Compose(int32 measure, int top = kMargin);
  int32 Measure() const { return fMeasure; }
  // Where the lines start on the left, and where they end on the right (the measure and a cell for
  // hanging characters), for text drawn from x = 0.
  static int TextLeft() { return kMargin + kGutter; }
  int TextRight() const { return TextLeft() + (fMeasure + 1) * kCell; }

  // The caption of the index-th story (counted from 0) above its lines.
  void PaintCaption(QPainter& p, const Story& story, size_t index) const;
  // One line of a story at its place, with the selection (nil: none) highlighted.
  void PaintLine(QPainter& p, const Story& story, size_t line, const Selection* selection) const;
  // A swatch of a set's colour and its name at (x, baseline); answers the x after it.
  int PaintLegendEntry(QPainter& p, int x, int baseline, UID set, const QString& name) const;

  // The line that holds character index (the line after it for a line's end).
  static int32 LineOf(const Story& story, int32 index);
  // Past the last character of a line that takes a cell (a line end takes none).
  static int32 LineEnd(const Story& story, size_t line);
  QFont CaptionFont() const { return fCaptionFont; }
  QColor ColorForSet(UID set) const;

 private:
  Document& fDocument;
  int32 fMeasure = 20;
  QFont fDefaultFont, fKoreanFont, fSimplifiedFont, fTraditionalFont, fCaptionFont, fNumberFont;
  std::vector<UID> fSetOrder;  // the sets in the order they were first met, for their colours
};
