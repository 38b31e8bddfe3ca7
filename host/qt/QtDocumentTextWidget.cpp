/*
 * Lays out a document's stories as lines, paints the ones near the area to redraw, and turns mouse
 * and arrow keys into selections in the document. The layout is a cache that Relayout renews when
 * one of three stamps differs, so fStories is read after a call to it or to Stories(). The
 * document keeps the selection as an ordered range; fAnchor and fActive add which end moves.
 * SyncAnchor has to run before they are used, as the range may have been set elsewhere, and new
 * selections leave through SelectRange.
 */
#include "qt/QtDocumentTextWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "doc/Document.h"
#include "runtime/Translations.h"
#include "text/SelectionManager.h"
#include "text/StoryList.h"
#include "text/StoryText.h"

namespace {
using Painter = QtStoryPainter;
const QColor kPaper(0xFF, 0xFF, 0xFF);
}  // namespace

QtDocumentTextWidget::QtDocumentTextWidget(Document& document, QWidget* parent)
    : QWidget(parent), fDocument(document), fPainter(document) {
  // The arrow keys arrive only with the focus, which both a click and Tab may give.
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, kPaper);
  setPalette(p);
  // Forced, because the stamps do not describe any composition yet.
  Relayout(true);
}

uint64 QtDocumentTextWidget::TranslationsGeneration() const {
  return fDocument.GetSession().Service<Translations>().Generation();
}

int32 QtDocumentTextWidget::Measure() const {
  return fDocument.GetMeasure();
}

// Returns early only if the change count, the measure and the translations' generation all match
// the last composition. Otherwise the new height goes to the minimum size as well, so that the
// surroundings make room for the text.
void QtDocumentTextWidget::Relayout(bool always) {
  if (!always && fComposedAt == fDocument.GetDatabase().ChangeCount() && fComposedMeasure == Measure() &&
      fComposedTranslations == TranslationsGeneration())
    return;
  Compose();
  updateGeometry();
  setMinimumSize(sizeHint());
  update();
}

// The reference is to the cache itself: a later composition replaces the contents, so layouts
// taken from it should not be kept across a change to the document.
const std::vector<QtDocumentTextWidget::StoryLayout>& QtDocumentTextWidget::Stories() {
  Relayout();
  return fStories;
}

int32 QtDocumentTextWidget::LineCount(int32 story) {
  const auto& stories = Stories();
  return story >= 0 && story < int32(stories.size()) ? int32(stories[size_t(story)].fLineStarts.size()) : 0;
}

int32 QtDocumentTextWidget::TotalLineCount() {
  int32 total = 0;
  for (const auto& s : Stories()) total += int32(s.fLineStarts.size());
  return total;
}

// The stamps are read before composing, so a change made in the meantime shows as a difference at
// the next Relayout and is not lost.
void QtDocumentTextWidget::Compose() {
  fComposedAt = fDocument.GetDatabase().ChangeCount();
  fComposedMeasure = Measure();
  fComposedTranslations = TranslationsGeneration();
  fStories = fPainter.Compose(fComposedMeasure);
  fHeight = (fStories.empty() ? Painter::kMargin : fStories.back().Bottom() + Painter::kStoryGap) + Painter::kMargin;
}

int QtDocumentTextWidget::TextRight() const {
  return fPainter.TextRight();
}

// Uses the height of the last composition and does not compose; a short or empty document still
// asks for 200.
QSize QtDocumentTextWidget::sizeHint() const {
  return QSize(TextRight() + Painter::kCell + Painter::kMargin + 40, std::max(fHeight, 200));
}

QRect QtDocumentTextWidget::CellRect(int32 storyIndex, int32 index) {
  const auto& stories = Stories();
  if (storyIndex < 0 || storyIndex >= int32(stories.size())) return QRect();
  const StoryLayout& s = stories[size_t(storyIndex)];
  // An index equal to the text's length is allowed: it is the place after the last character.
  if (index < 0 || index > int32(s.fText.size())) return QRect();
  const int32 line = LineOf(s, index);
  // Index 12 in a line that starts at 10 is column 2, two cells right of the text's left edge.
  const int32 column = index - int32(s.fLineStarts[size_t(line)]);
  return QRect(Painter::TextLeft() + column * Painter::kCell, s.fFirstLine + line * Painter::kLinePitch, Painter::kCell,
               Painter::kCell);
}

// Each story also takes the gap down to the next one's top, and the last takes everything below
// it, so a drag past the text still finds a place. Only a document without stories gives false.
bool QtDocumentTextWidget::HitTest(QPoint point, int32* story, int32* index) {
  const auto& stories = Stories();
  for (size_t i = 0; i < stories.size(); ++i) {
    const StoryLayout& s = stories[i];
    const bool last = i + 1 == stories.size();
    if (point.y() >= (last ? s.Bottom() : stories[i + 1].fTop) && !last) continue;
    int32 line = point.y() < s.fFirstLine ? 0
                                          : std::min<int32>((point.y() - s.fFirstLine) / Painter::kLinePitch,
                                                            int32(s.fLineStarts.size()) - 1);
    // The index stays within the line found, so a point right of a short line gives that line's
    // end.
    const int32 begin = int32(s.fLineStarts[size_t(line)]);
    const int32 end = LineEnd(s, line);
    // Half a cell is added to reach the nearest boundary: with cells of 20, a point 9 into the
    // text gives column 0 and one 11 into it gives column 1.
    const int32 column = (point.x() - Painter::TextLeft() + Painter::kCell / 2) / Painter::kCell;
    *story = int32(i);
    *index = std::clamp(begin + std::max(0, column), begin, end);
    return true;
  }
  return false;
}

void QtDocumentTextWidget::paintEvent(QPaintEvent* event) {
  // The document may have changed without a word to the widget, so the layout and the anchor are
  // brought up to date before anything is drawn.
  Relayout();
  SyncAnchor();
  QPainter p(this);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  const SelectionManager& selection = fDocument.Selection();
  QtStoryPainter::Selection selected;
  selection.GetRange(&selected.fStart, &selected.fEnd);
  const StoryList* list = fDocument.GetStoryList();
  const QRect area = event->rect();
  for (size_t i = 0; i < fStories.size(); ++i) {
    const StoryLayout& s = fStories[i];
    if (s.fTop > area.bottom() || s.Bottom() + Painter::kLinePitch < area.top()) continue;
    // Relies on the painter's stories having the order of the story list: the same index has to
    // mean the same story in both.
    const bool holds = list && selection.GetStoryUID() == list->GetNthStoryUID(int32(i));
    fPainter.PaintCaption(p, s, i);
    // The lines in sight, with a line's pitch to spare for what hangs into the next one.
    const int first = std::max(0, (area.top() - s.fFirstLine) / Painter::kLinePitch - 1);
    // With the first line at 100, a pitch of 30 and an area from 200 to 260, the lines run from 3
    // - 1 = 2 to 5 + 1 = 6, cut to those that exist.
    const int last = std::min(int(s.fLineStarts.size()) - 1, (area.bottom() - s.fFirstLine) / Painter::kLinePitch + 1);
    for (int line = first; line <= last; ++line) fPainter.PaintLine(p, s, size_t(line), holds ? &selected : nullptr);
  }
}

int32 QtDocumentTextWidget::SelectedStory() const {
  const UID selected = fDocument.Selection().GetStoryUID();
  const StoryList* list = fDocument.GetStoryList();
  for (int32 i = 0; list && i < list->GetStoryCount(); ++i)
    if (list->GetNthStoryUID(i) == selected) return i;
  return -1;
}

// Keeps the direction as long as the range is the same: anchor 8 and active 3 still fit a document
// range of 3 to 8. If the range has become 3 to 9, the anchor goes to 3 and the active end to 9.
// With no story selected, both get story -1.
void QtDocumentTextWidget::SyncAnchor() {
  const SelectionManager& selection = fDocument.Selection();
  const int32 story = SelectedStory();
  int32 start = 0, end = 0;
  selection.GetRange(&start, &end);
  const bool same = fAnchor.fStory == story && fActive.fStory == story &&
                    std::min(fAnchor.fIndex, fActive.fIndex) == start &&
                    std::max(fAnchor.fIndex, fActive.fIndex) == end;
  if (!same) {
    fAnchor = {story, start};
    fActive = {story, end};
  }
}

// Expects a current layout and does nothing without an anchor story. The ends may come in either
// order; the document gets them sorted, while fAnchor and fActive keep the direction for the next
// extension.
void QtDocumentTextWidget::SelectRange(Place anchor, Place active) {
  if (anchor.fStory < 0) return;
  if (active.fStory != anchor.fStory) {
    // A selection stays inside one story: it ends at the story's edge towards the pointer.
    active.fIndex = active.fStory > anchor.fStory ? int32(fStories[size_t(anchor.fStory)].fText.size()) : 0;
    active.fStory = anchor.fStory;
  }
  fAnchor = anchor;
  fActive = active;
  fDocument.Select(anchor.fStory, std::min(anchor.fIndex, active.fIndex), std::max(anchor.fIndex, active.fIndex));
  update();
  emit SelectionChanged();
}

void QtDocumentTextWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  setFocus(Qt::MouseFocusReason);
  Place hit;
  if (!HitTest(event->position().toPoint(), &hit.fStory, &hit.fIndex)) return;
  // Shift extends from the anchor, which has to match the document's range first; a plain click
  // makes an empty range at the hit.
  SyncAnchor();
  if (event->modifiers().testFlag(Qt::ShiftModifier) && fAnchor.fStory >= 0)
    SelectRange(fAnchor, hit);
  else
    SelectRange(hit, hit);
}

void QtDocumentTextWidget::mouseMoveEvent(QMouseEvent* event) {
  if (!event->buttons().testFlag(Qt::LeftButton)) return QWidget::mouseMoveEvent(event);
  Place hit;
  if (!HitTest(event->position().toPoint(), &hit.fStory, &hit.fIndex)) return;
  SyncAnchor();
  // Moves that stay at the same boundary are dropped, so they cause no new selection, repaint or
  // signal.
  if (hit.fStory != fActive.fStory || hit.fIndex != fActive.fIndex) SelectRange(fAnchor, hit);
}

void QtDocumentTextWidget::keyPressEvent(QKeyEvent* event) {
  Relayout();
  SyncAnchor();
  const int key = event->key();
  // Other keys, and arrows while no story is selected, go to QWidget, which lets them travel on to
  // the parent.
  if ((key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down) || fActive.fStory < 0)
    return QWidget::keyPressEvent(event);
  const bool extend = event->modifiers().testFlag(Qt::ShiftModifier);
  Place active = fActive;
  const StoryLayout* s = &fStories[size_t(active.fStory)];
  const auto length = int32(s->fText.size());
  // With 3 to 8 selected, Left gives 3 and Right gives 8, with no further step. Up and Down do not
  // collapse first; they move from the active end.
  if (!extend && fAnchor.fIndex != fActive.fIndex && (key == Qt::Key_Left || key == Qt::Key_Right)) {
    // A range collapses to its edge on the key's side.
    const int32 edge =
        key == Qt::Key_Left ? std::min(fAnchor.fIndex, fActive.fIndex) : std::max(fAnchor.fIndex, fActive.fIndex);
    SelectRange({active.fStory, edge}, {active.fStory, edge});
    return;
  }
  if (key == Qt::Key_Left) active.fIndex = std::max(0, active.fIndex - 1);
  if (key == Qt::Key_Right) active.fIndex = std::min(length, active.fIndex + 1);
  if (key == Qt::Key_Up || key == Qt::Key_Down) {
    const int32 line = LineOf(*s, active.fIndex);
    // The column is worked out anew at each press and is not remembered: from column 7 onto a line
    // of 4 characters the place becomes column 4, and the next press starts from there.
    const int32 column = active.fIndex - int32(s->fLineStarts[size_t(line)]);
    const int32 target = line + (key == Qt::Key_Up ? -1 : 1);
    if (target < 0 || target >= int32(s->fLineStarts.size())) {
      const int32 story = active.fStory + (key == Qt::Key_Up ? -1 : 1);
      // An extension may not leave its story, so it stops at the story's start or end; so does a
      // plain move that has no neighbouring story to go to.
      if (extend || story < 0 || story >= int32(fStories.size())) {
        active.fIndex = key == Qt::Key_Up ? 0 : length;
      } else {
        // The layout pointer has to change with the story, because the line starts and the line's
        // end below are those of the new one. Up enters by its last line, Down by its first.
        s = &fStories[size_t(story)];
        const int32 next = key == Qt::Key_Up ? int32(s->fLineStarts.size()) - 1 : 0;
        active = {story, std::min(int32(s->fLineStarts[size_t(next)]) + column, LineEnd(*s, next))};
      }
    } else {
      active.fIndex = std::min(int32(s->fLineStarts[size_t(target)]) + column, LineEnd(*s, target));
    }
  }
  // With Shift the old anchor stays and only the active end moves; otherwise both meet at the new
  // place.
  SelectRange(extend ? fAnchor : active, active);
}
