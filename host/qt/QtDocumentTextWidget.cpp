#include "qt/QtDocumentTextWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "IKinsokuTable.h"
#include "InterfacePtr.h"
#include "doc/Document.h"
#include "qt/QtGraphicsPort.h"
#include "runtime/Settings.h"
#include "text/LineBreaker.h"
#include "text/LineBreakerRuns.h"
#include "text/SelectionManager.h"
#include "text/StoryList.h"
#include "text/StoryText.h"
#include "ui/FontManager.h"

namespace {

constexpr int kCell = 26;       // a character cell, in pixels
constexpr int kGlyph = 20;      // the glyphs' pixel size
constexpr int kLinePitch = 40;  // from one line's top to the next one's
constexpr int kGutter = 56;     // line numbers left of the measure
constexpr int kMargin = 18;
constexpr int kCaption = 30;  // a story's caption above its lines
constexpr int kStoryGap = 22;
constexpr int kRunMarkGap = 5;  // between a line's cells and its runs' marks
constexpr int kRunMark = 3;

const QColor kPaper(0xFF, 0xFF, 0xFF);
const QColor kGridLine(0xE3, 0xE7, 0xEC);
const QColor kMeasureLine(0xB8, 0xC0, 0xCA);
const QColor kInk(0x1C, 0x1F, 0x24);
const QColor kQuiet(0x6B, 0x72, 0x7C);
const QColor kSelection(0xB4, 0xD5, 0xFE);
const QColor kHanging(0xFF, 0xE8, 0xC2);

QFont FaceFont(Session& session, const std::string& key, int pixels) {
  const std::string family = session.Service<Settings>().GetString(key);
  FontFace face;
  FontManager* manager = FontManager::Of(session);
  if (!manager || !manager->FindFace(family, &face)) face.fFamily = family;
  QFont font = QtGraphicsPort::FontForFace(face, pixels);
  font.setStyleStrategy(QFont::PreferOutline);  // a run may hold what the face lacks: let Qt find it
  return font;
}

std::string NameKeyOf(Document& doc, UID set, QString* shown) {
  InterfacePtr<ISetNameData> name(set ? static_cast<ISetNameData*>(doc.GetDatabase().Instantiate(set, IID_ISETNAMEDATA))
                                      : nullptr);
  if (!name) return std::string();
  KedString text = name->GetName();
  std::string key = text.IsTranslatable() ? text.GetUTF8() : std::string();
  if (text.IsTranslatable()) text.Translate();
  if (shown) *shown = QString::fromStdString(text.GetUTF8());
  return key;
}

}  // namespace

QtDocumentTextWidget::QtDocumentTextWidget(Document& document, QWidget* parent) : QWidget(parent), fDocument(document) {
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, kPaper);
  setPalette(p);
  Session& session = document.GetSession();
  fDefaultFont = FaceFont(session, Settings::kDefaultFontKey, kGlyph);
  fKoreanFont = FaceFont(session, Settings::kKoreanDisplayFontKey, kGlyph);
  fSimplifiedFont = FaceFont(session, Settings::kSimplifiedChineseDisplayFontKey, kGlyph);
  fTraditionalFont = FaceFont(session, Settings::kTraditionalChineseDisplayFontKey, kGlyph);
  fCaptionFont = FaceFont(session, Settings::kDefaultFontKey, 12);
  fNumberFont = FaceFont(session, Settings::kDefaultFontKey, 11);
  Relayout(true);
}

void QtDocumentTextWidget::SetMeasure(int32 cells) {
  fMeasure = std::max<int32>(1, cells);
  Relayout(true);
}

void QtDocumentTextWidget::Relayout(bool always) {
  if (!always && fComposedAt == fDocument.GetDatabase().ChangeCount()) return;
  Compose();
  updateGeometry();
  setMinimumSize(sizeHint());
  update();
}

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

void QtDocumentTextWidget::Compose() {
  fComposedAt = fDocument.GetDatabase().ChangeCount();
  fStories.clear();
  int y = kMargin;
  for (int32 i = 0; i < fDocument.StoryCount(); ++i) {
    StoryText* story = fDocument.Story(i);
    StoryLayout layout;
    layout.fTop = y;
    layout.fFirstLine = y + kCaption;
    if (story) {
      layout.fText = story->GetText().Chars();
      for (const StoryRun& r : story->Runs()) {
        StoryLayout::Run shown{r.fStart, r.fEnd, r.fSet, QString()};
        NameKeyOf(fDocument, r.fSet, &shown.fSetName);
        layout.fRuns.push_back(shown);
        if (r.fSet && std::find(fSetOrder.begin(), fSetOrder.end(), r.fSet) == fSetOrder.end())
          fSetOrder.push_back(r.fSet);
      }
      layout.fLineStarts =
          LineBreaker::BreakLines(layout.fText, fMeasure, LineBreakerRuns(fDocument.GetDatabase(), *story));
    } else {
      layout.fLineStarts = {0};
    }
    y = layout.fFirstLine + int(layout.fLineStarts.size()) * kLinePitch + kStoryGap;
    fStories.push_back(std::move(layout));
  }
  fHeight = y + kMargin;
}

int QtDocumentTextWidget::TextRight() const {
  return kMargin + kGutter + (fMeasure + 1) * kCell;
}

QSize QtDocumentTextWidget::sizeHint() const {
  return QSize(TextRight() + kCell + kMargin + 40, std::max(fHeight, 200));
}

int32 QtDocumentTextWidget::LineOf(const StoryLayout& s, int32 index) const {
  auto it = std::upper_bound(s.fLineStarts.begin(), s.fLineStarts.end(), size_t(std::max(0, index)));
  return std::max<int32>(0, int32(it - s.fLineStarts.begin()) - 1);
}

int32 QtDocumentTextWidget::LineEnd(const StoryLayout& s, int32 line) const {
  const size_t begin = s.fLineStarts[size_t(line)];
  size_t end = size_t(line) + 1 < s.fLineStarts.size() ? s.fLineStarts[size_t(line) + 1] : s.fText.size();
  while (end > begin && LineBreaker::IsLineEnd(s.fText[end - 1])) --end;
  return int32(end);
}

QRect QtDocumentTextWidget::CellRect(int32 storyIndex, int32 index) {
  const auto& stories = Stories();
  if (storyIndex < 0 || storyIndex >= int32(stories.size())) return QRect();
  const StoryLayout& s = stories[size_t(storyIndex)];
  if (index < 0 || index > int32(s.fText.size())) return QRect();
  const int32 line = LineOf(s, index);
  const int32 column = index - int32(s.fLineStarts[size_t(line)]);
  return QRect(kMargin + kGutter + column * kCell, s.fFirstLine + line * kLinePitch, kCell, kCell);
}

bool QtDocumentTextWidget::HitTest(QPoint point, int32* story, int32* index) {
  const auto& stories = Stories();
  for (size_t i = 0; i < stories.size(); ++i) {
    const StoryLayout& s = stories[i];
    const int bottom = s.fFirstLine + int(s.fLineStarts.size()) * kLinePitch;
    const bool last = i + 1 == stories.size();
    if (point.y() >= (last ? bottom : stories[i + 1].fTop) && !last) continue;
    int32 line = point.y() < s.fFirstLine
                     ? 0
                     : std::min<int32>((point.y() - s.fFirstLine) / kLinePitch, int32(s.fLineStarts.size()) - 1);
    const int32 begin = int32(s.fLineStarts[size_t(line)]);
    const int32 end = LineEnd(s, line);
    const int32 column = (point.x() - kMargin - kGutter + kCell / 2) / kCell;
    *story = int32(i);
    *index = std::clamp(begin + std::max(0, column), begin, end);
    return true;
  }
  return false;
}

QFont QtDocumentTextWidget::FontForSet(UID set) const {
  const std::string key = NameKeyOf(fDocument, set, nullptr);
  if (key == "kKoreanKinsokuName") return fKoreanFont;
  if (key == "kSimpChineseKinsokuName") return fSimplifiedFont;
  if (key == "kTradChineseKinsokuName") return fTraditionalFont;
  return fDefaultFont;
}

QColor QtDocumentTextWidget::ColorForSet(UID set) const {
  static const QColor kTones[] = {QColor(0x2F, 0x6F, 0xD0), QColor(0xE0, 0x7A, 0x1F), QColor(0x2E, 0x9E, 0x5B),
                                  QColor(0x8E, 0x4F, 0xC8), QColor(0x1F, 0x9C, 0xA8), QColor(0xC8, 0x3E, 0x5A),
                                  QColor(0x8A, 0x7A, 0x2A)};
  auto it = std::find(fSetOrder.begin(), fSetOrder.end(), set);
  if (!set || it == fSetOrder.end()) return QColor(0xC4, 0xC8, 0xCE);
  return kTones[size_t(it - fSetOrder.begin()) % std::size(kTones)];
}

void QtDocumentTextWidget::paintEvent(QPaintEvent*) {
  Relayout();
  SyncAnchor();
  QPainter p(this);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  const SelectionManager& selection = fDocument.Selection();
  int32 selStart = 0, selEnd = 0;
  selection.GetRange(&selStart, &selEnd);
  const StoryList* list = fDocument.GetStoryList();
  const int left = kMargin + kGutter;
  const int measureWidth = fMeasure * kCell;

  for (size_t i = 0; i < fStories.size(); ++i) {
    const StoryLayout& s = fStories[i];
    const bool selected = list && selection.GetStoryUID() == list->GetNthStoryUID(int32(i));

    // Caption: the story, its line count, and a swatch per set its runs name.
    p.setFont(fCaptionFont);
    p.setPen(kQuiet);
    QString caption = QStringLiteral("Story %1 · %2 %3")
                          .arg(i + 1)
                          .arg(s.fLineStarts.size())
                          .arg(s.fLineStarts.size() == 1 ? "line" : "lines");
    const int captionBase = s.fTop + 16;
    p.drawText(QPoint(left, captionBase), caption);
    int x = left + p.fontMetrics().horizontalAdvance(caption) + 16;
    std::vector<UID> shown;
    for (const auto& run : s.fRuns) {
      if (std::find(shown.begin(), shown.end(), run.fSet) != shown.end()) continue;
      shown.push_back(run.fSet);
      p.fillRect(QRect(x, captionBase - 8, 14, kRunMark + 1), ColorForSet(run.fSet));
      x += 18;
      const QString name = run.fSet ? run.fSetName : QStringLiteral("no set");
      p.drawText(QPoint(x, captionBase), name);
      x += p.fontMetrics().horizontalAdvance(name) + 14;
    }

    const int lines = int(s.fLineStarts.size());
    for (int line = 0; line < lines; ++line) {
      const int top = s.fFirstLine + line * kLinePitch;
      // The measure as a row of faint cells, closed at its end.
      p.setPen(kGridLine);
      for (int c = 0; c <= fMeasure; ++c) p.drawLine(left + c * kCell, top, left + c * kCell, top + kCell);
      p.drawLine(left, top, left + measureWidth, top);
      p.drawLine(left, top + kCell, left + measureWidth, top + kCell);
      p.setPen(kMeasureLine);
      p.drawLine(left + measureWidth, top - 3, left + measureWidth, top + kCell + 3);
      p.setFont(fNumberFont);
      p.setPen(kQuiet);
      p.drawText(QRect(kMargin, top, kGutter - 12, kCell), Qt::AlignRight | Qt::AlignVCenter,
                 QString::number(line + 1));

      const int32 begin = int32(s.fLineStarts[size_t(line)]);
      const int32 end = LineEnd(s, line);
      if (selected && selStart < selEnd) {
        const int32 from = std::max(begin, selStart), to = std::min(end, selEnd);
        if (from < to) p.fillRect(QRect(left + (from - begin) * kCell, top, (to - from) * kCell, kCell), kSelection);
      }
      for (int32 k = begin; k < end; ++k) {
        const int column = k - begin;
        const QRect cell(left + column * kCell, top, kCell, kCell);
        if (column >= fMeasure && !(selected && k >= selStart && k < selEnd)) p.fillRect(cell, kHanging);
        UID set = 0;
        for (const auto& run : s.fRuns)
          if (k >= run.fStart && k < run.fEnd) set = run.fSet;
        p.setFont(FontForSet(set));
        p.setPen(kInk);
        const char32_t c = s.fText[size_t(k)];
        p.drawText(cell, Qt::AlignCenter, QString::fromUcs4(&c, 1));
        p.fillRect(QRect(cell.left() + 1, top + kCell + kRunMarkGap, kCell - 2, kRunMark), ColorForSet(set));
      }
      if (selected && selStart == selEnd && line == LineOf(s, selStart)) {
        const int cx = left + (selStart - begin) * kCell;
        p.fillRect(QRect(cx - 1, top - 2, 2, kCell + 4), kInk);
      }
    }
  }
}

void QtDocumentTextWidget::SyncAnchor() {
  const SelectionManager& selection = fDocument.Selection();
  const StoryList* list = fDocument.GetStoryList();
  int32 story = -1;
  for (int32 i = 0; list && i < list->GetStoryCount(); ++i)
    if (list->GetNthStoryUID(i) == selection.GetStoryUID()) story = i;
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
  if (hit.fStory != fActive.fStory || hit.fIndex != fActive.fIndex) SelectRange(fAnchor, hit);
}

void QtDocumentTextWidget::keyPressEvent(QKeyEvent* event) {
  Relayout();
  SyncAnchor();
  const int key = event->key();
  if ((key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down) || fActive.fStory < 0)
    return QWidget::keyPressEvent(event);
  const bool extend = event->modifiers().testFlag(Qt::ShiftModifier);
  Place active = fActive;
  const StoryLayout* s = &fStories[size_t(active.fStory)];
  const auto length = int32(s->fText.size());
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
    const int32 column = active.fIndex - int32(s->fLineStarts[size_t(line)]);
    const int32 target = line + (key == Qt::Key_Up ? -1 : 1);
    if (target < 0 || target >= int32(s->fLineStarts.size())) {
      const int32 story = active.fStory + (key == Qt::Key_Up ? -1 : 1);
      if (extend || story < 0 || story >= int32(fStories.size())) {
        active.fIndex = key == Qt::Key_Up ? 0 : length;
      } else {
        s = &fStories[size_t(story)];
        const int32 next = key == Qt::Key_Up ? int32(s->fLineStarts.size()) - 1 : 0;
        active = {story, std::min(int32(s->fLineStarts[size_t(next)]) + column, LineEnd(*s, next))};
      }
    } else {
      active.fIndex = std::min(int32(s->fLineStarts[size_t(target)]) + column, LineEnd(*s, target));
    }
  }
  SelectRange(extend ? fAnchor : active, active);
}
