// The text of a document in its window, as QtStoryPainter composes and draws it at the document's
// measure, with the selection highlighted. The user selects text with the mouse (Shift extends)
// and with the arrow keys (Shift extends). Only the lines in sight are drawn, so a long story
// costs its composition, not its painting.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "KedTypes.h"
#include "qt/QtStoryPainter.h"

class Document;

class QtDocumentTextWidget : public QWidget {
  Q_OBJECT
 public:
  using StoryLayout = QtStoryPainter::Story;

  QtDocumentTextWidget(Document& document, QWidget* parent = nullptr);

  // The document's measure, at which the text is composed.
  int32 Measure() const;
  // Composes the stories again when the document, its measure or the locale changed since the last
  // time (or always).
  void Relayout(bool always = false);
  const std::vector<StoryLayout>& Stories();
  int32 LineCount(int32 story);
  int32 TotalLineCount();

  // The index of the story that holds the document's selection; -1 when none does.
  int32 SelectedStory() const;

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
  uint64 TranslationsGeneration() const;
  void SelectRange(Place anchor, Place active);
  void SyncAnchor();
  int32 LineOf(const StoryLayout& s, int32 index) const { return QtStoryPainter::LineOf(s, index); }
  int32 LineEnd(const StoryLayout& s, int32 line) const { return QtStoryPainter::LineEnd(s, size_t(line)); }

  Document& fDocument;
  QtStoryPainter fPainter;
  std::vector<StoryLayout> fStories;
  uint64 fComposedAt = ~uint64(0);
  int32 fComposedMeasure = 0;
  uint64 fComposedTranslations = 0;  // the translations' generation: the set names shown follow the locale
  int fHeight = 0;
  Place fAnchor, fActive;
};
