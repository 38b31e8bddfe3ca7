// The text of a document as a typesetter checks it: each story composed by the line breaker at a
// measure of character cells under the kinsoku set of each run, on a faint grid of the measure, with
// the runs' sets marked under the lines and the selection highlighted. The user selects text with
// the mouse (Shift extends) and with the arrow keys (Shift extends).
//
// Choices of this face: every character takes one cell, as the line breaker counts; a character
// that hangs past the measure is drawn in the cell after it, tinted. A run's characters are drawn in
// the display font of its set's script (the Korean, simplified and traditional Chinese built-in
// sets), every other run in the default font.
#pragma once

#include <QFont>
#include <QWidget>
#include <string>
#include <vector>

#include "KedTypes.h"

class Document;

class QtDocumentTextWidget : public QWidget {
  Q_OBJECT
 public:
  struct StoryLayout {
    std::u32string fText;
    std::vector<size_t> fLineStarts;  // as the line breaker answered
    struct Run {
      int32 fStart, fEnd;
      UID fSet;
      QString fSetName;  // as shown; empty for no set
    };
    std::vector<Run> fRuns;
    int fTop = 0;        // the caption's top, in pixels
    int fFirstLine = 0;  // the first line's top
  };

  QtDocumentTextWidget(Document& document, QWidget* parent = nullptr);

  void SetMeasure(int32 cells);
  int32 Measure() const { return fMeasure; }
  // Composes the stories again when the document changed since the last time (or always).
  void Relayout(bool always = false);
  const std::vector<StoryLayout>& Stories();
  int32 LineCount(int32 story);
  int32 TotalLineCount();

  // The rectangle of a character's cell (its line and column), in widget coordinates; empty out
  // of range. The cell after a line's last character for index == its end.
  QRect CellRect(int32 story, int32 index);
  // The story and the character boundary nearest to a point; false outside every story.
  bool HitTest(QPoint point, int32* story, int32* index);

  // Where the text ends on the right (the measure and a cell for hanging characters), in widget
  // coordinates.
  int TextRight() const;
  QSize sizeHint() const override;

 signals:
  // The user changed the document's selection.
  void SelectionChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  struct Place {
    int32 fStory = -1;
    int32 fIndex = 0;
  };
  void Compose();
  void SelectRange(Place anchor, Place active);
  void SyncAnchor();
  int32 LineOf(const StoryLayout& s, int32 index) const;
  int32 LineEnd(const StoryLayout& s, int32 line) const;  // past the last cell-taking character
  QFont FontForSet(UID set) const;
  QColor ColorForSet(UID set) const;

  Document& fDocument;
  int32 fMeasure = 20;
  std::vector<StoryLayout> fStories;
  uint64 fComposedAt = ~uint64(0);
  int fHeight = 0;
  QFont fDefaultFont, fKoreanFont, fSimplifiedFont, fTraditionalFont, fCaptionFont, fNumberFont;
  std::vector<UID> fSetOrder;  // the sets in the order they were first met, for their colours
  Place fAnchor, fActive;
};
