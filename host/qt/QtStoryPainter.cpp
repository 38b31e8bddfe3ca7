/*
 * Breaks the document's stories into lines at a measure and draws them as rows of square cells,
 * with marks that show each character's kinsoku set. Compose comes first: it stores the measure,
 * places the stories from top to bottom and records the sets in the order met. The paint methods
 * then draw single captions and lines from its Story values, and rely on that measure and set
 * order for cell counts and colours. LineOf and LineEnd map between text indexes and lines.
 */
#include "qt/QtStoryPainter.h"

#include <QPainter>
#include <algorithm>

#include "IKinsokuTable.h"
#include "InterfacePtr.h"
#include "doc/Document.h"
#include "qt/QtGraphicsPort.h"
#include "qt/ShellStrings.h"
#include "runtime/Settings.h"
#include "text/LineBreaker.h"
#include "text/LineBreakerRuns.h"
#include "text/StoryText.h"
#include "ui/FontManager.h"

namespace {

constexpr int kGlyph = 20;      // the glyphs' pixel size
constexpr int kRunMarkGap = 5;  // between a line's cells and its runs' marks
constexpr int kRunMark = 3;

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
  // When the font manager is absent or does not know the family, the name from the settings goes
  // to Qt as it stands.
  if (!manager || !manager->FindFace(family, &face)) face.fFamily = family;
  QFont font = QtGraphicsPort::FontForFace(face, pixels);
  font.setStyleStrategy(QFont::PreferOutline);  // a run may hold what the face lacks: let Qt find it
  return font;
}

// The set's name key when it is a built-in set (empty otherwise), and its name as shown.
std::string NameKeyOf(Document& doc, UID set, QString* shown) {
  InterfacePtr<ISetNameData> name(set ? static_cast<ISetNameData*>(doc.GetDatabase().Instantiate(set, IID_ISETNAMEDATA))
                                      : nullptr);
  // Without a set or a name, the key is empty and *shown is left as the caller had it.
  if (!name) return std::string();
  KedString text = name->GetName();
  // The key is copied before Translate changes the text: Compose picks fonts by the untranslated
  // key, which is the same in every locale.
  std::string key = text.IsTranslatable() ? text.GetUTF8() : std::string();
  if (text.IsTranslatable()) text.Translate();
  *shown = QString::fromStdString(text.GetUTF8());
  return key;
}

}  // namespace

QtStoryPainter::QtStoryPainter(Document& document) : fDocument(document) {
  Session& session = document.GetSession();
  // The fonts are read from the settings here, not in Compose, which copies one of them into each
  // run.
  fDefaultFont = FaceFont(session, Settings::kDefaultFontKey, kGlyph);
  fKoreanFont = FaceFont(session, Settings::kKoreanDisplayFontKey, kGlyph);
  fSimplifiedFont = FaceFont(session, Settings::kSimplifiedChineseDisplayFontKey, kGlyph);
  fTraditionalFont = FaceFont(session, Settings::kTraditionalChineseDisplayFontKey, kGlyph);
  fCaptionFont = FaceFont(session, Settings::kDefaultFontKey, 12);
  fNumberFont = FaceFont(session, Settings::kDefaultFontKey, 11);
}

std::vector<QtStoryPainter::Story> QtStoryPainter::Compose(int32 measure, int top) {
  // At least one cell, so that the line breaker and the grid have a width to work with. PaintLine
  // uses this same value, so lines must be painted at the measure they were last composed for.
  fMeasure = std::max<int32>(1, measure);
  std::vector<Story> stories;
  int y = top;
  for (int32 i = 0; i < fDocument.StoryCount(); ++i) {
    StoryText* text = fDocument.Story(i);
    Story layout;
    layout.fTop = y;
    layout.fFirstLine = y + kCaption;
    if (text) {
      layout.fText = text->GetText().Chars();
      for (const StoryRun& r : text->Runs()) {
        Story::Run shown{r.fStart, r.fEnd, r.fSet, QString(), fDefaultFont};
        const std::string key = NameKeyOf(fDocument, r.fSet, &shown.fSetName);
        if (key == "kKoreanKinsokuName") shown.fFont = fKoreanFont;
        if (key == "kSimpChineseKinsokuName") shown.fFont = fSimplifiedFont;
        if (key == "kTradChineseKinsokuName") shown.fFont = fTraditionalFont;
        layout.fRuns.push_back(shown);
        // A set joins the order once, when first met, and Compose does not empty the list; a set
        // thus keeps its colour when the text is composed again.
        if (r.fSet && std::find(fSetOrder.begin(), fSetOrder.end(), r.fSet) == fSetOrder.end())
          fSetOrder.push_back(r.fSet);
      }
      layout.fLineStarts =
          LineBreaker::BreakLines(layout.fText, fMeasure, LineBreakerRuns(fDocument.GetDatabase(), *text));
    } else {
      // A missing story still gets one empty line, so that it takes up room and the later stories
      // keep their numbers.
      layout.fLineStarts = {0};
    }
    y = layout.Bottom() + kStoryGap;
    stories.push_back(std::move(layout));
  }
  return stories;
}

int32 QtStoryPainter::LineOf(const Story& s, int32 index) {
  auto it = std::upper_bound(s.fLineStarts.begin(), s.fLineStarts.end(), size_t(std::max(0, index)));
  return std::max<int32>(0, int32(it - s.fLineStarts.begin()) - 1);
}

int32 QtStoryPainter::LineEnd(const Story& s, size_t line) {
  const size_t begin = s.fLineStarts[line];
  size_t end = line + 1 < s.fLineStarts.size() ? s.fLineStarts[line + 1] : s.fText.size();
  while (end > begin && LineBreaker::IsLineEnd(s.fText[end - 1])) --end;
  return int32(end);
}

QColor QtStoryPainter::ColorForSet(UID set) const {
  static const QColor kTones[] = {QColor(0x2F, 0x6F, 0xD0), QColor(0xE0, 0x7A, 0x1F), QColor(0x2E, 0x9E, 0x5B),
                                  QColor(0x8E, 0x4F, 0xC8), QColor(0x1F, 0x9C, 0xA8), QColor(0xC8, 0x3E, 0x5A),
                                  QColor(0x8A, 0x7A, 0x2A)};
  auto it = std::find(fSetOrder.begin(), fSetOrder.end(), set);
  // No set, or one that Compose has not met, is shown in grey.
  if (!set || it == fSetOrder.end()) return QColor(0xC4, 0xC8, 0xCE);
  // The tones repeat: the eighth set gets the first one's colour again.
  return kTones[size_t(it - fSetOrder.begin()) % std::size(kTones)];
}

int QtStoryPainter::PaintLegendEntry(QPainter& p, int x, int baseline, UID set, const QString& name) const {
  p.fillRect(QRect(x, baseline - 8, 14, kRunMark + 1), ColorForSet(set));
  x += 18;
  const QString shown = set ? name : ShellText(fDocument.GetSession(), "no set");
  p.drawText(QPoint(x, baseline), shown);
  // Returns where the next entry starts. The width comes from the painter's current font, so the
  // caller sets the font first.
  return x + p.fontMetrics().horizontalAdvance(shown) + 14;
}

void QtStoryPainter::PaintCaption(QPainter& p, const Story& s, size_t index) const {
  p.setFont(fCaptionFont);
  p.setPen(kQuiet);
  Session& session = fDocument.GetSession();
  const QString caption = ShellText(session, "Story %1").arg(index + 1) + QStringLiteral(" · ") +
                          LineCount(session, int(s.fLineStarts.size()));
  const int baseline = s.fTop + 16;
  p.drawText(QPoint(TextLeft(), baseline), caption);
  int x = TextLeft() + p.fontMetrics().horizontalAdvance(caption) + 16;
  std::vector<UID> shown;
  for (const auto& run : s.fRuns) {
    // A set used by several runs is listed once, at its first run; runs without a set share one
    // "no set" entry.
    if (std::find(shown.begin(), shown.end(), run.fSet) != shown.end()) continue;
    shown.push_back(run.fSet);
    x = PaintLegendEntry(p, x, baseline, run.fSet, run.fSetName);
  }
}

// The order of drawing matters: grid, selection, then each cell's hanging tint, character and
// mark, and the caret last, so that no fill covers a character drawn before it.
void QtStoryPainter::PaintLine(QPainter& p, const Story& s, size_t line, const Selection* selection) const {
  const int left = TextLeft();
  const int top = s.fFirstLine + int(line) * kLinePitch;
  const int measureWidth = fMeasure * kCell;
  // The measure as a row of faint cells, closed at its end; in one call, which a PDF of a
  // thousand pages feels.
  p.setPen(kGridLine);
  QList<QLine> grid;
  // A measure of 10 takes 11 upright lines and 2 level ones, 13 in all.
  grid.reserve(fMeasure + 3);
  for (int c = 0; c <= fMeasure; ++c) grid.append(QLine(left + c * kCell, top, left + c * kCell, top + kCell));
  grid.append(QLine(left, top, left + measureWidth, top));
  grid.append(QLine(left, top + kCell, left + measureWidth, top + kCell));
  p.drawLines(grid);
  p.setPen(kMeasureLine);
  p.drawLine(left + measureWidth, top - 3, left + measureWidth, top + kCell + 3);
  p.setFont(fNumberFont);
  p.setPen(kQuiet);
  p.drawText(QRect(kMargin, top, kGutter - 12, kCell), Qt::AlignRight | Qt::AlignVCenter, QString::number(line + 1));

  const int32 begin = int32(s.fLineStarts[line]);
  const int32 end = LineEnd(s, line);
  const bool range = selection && selection->fStart < selection->fEnd;
  if (range) {
    // The selection is cut to this line: for a line from 20 to 30 and a selection from 25 to 40,
    // cells 5 to 9 are filled. Line-end characters lie past end and get no fill.
    const int32 from = std::max(begin, selection->fStart), to = std::min(end, selection->fEnd);
    if (from < to) p.fillRect(QRect(left + (from - begin) * kCell, top, (to - from) * kCell, kCell), kSelection);
  }
  p.setPen(kInk);
  // The runs in the line, each in its font and colour.
  auto run = std::upper_bound(s.fRuns.begin(), s.fRuns.end(), begin,
                              [](int32 at, const Story::Run& r) { return at < r.fEnd; });
  // run starts at the first run that ends after begin and only moves forward from there, which
  // needs the runs sorted by their ends. With runs 0 to 10 and 10 to 15, a line from 12 starts in
  // the second and leaves it at 15.
  for (int32 k = begin; k < end; ++k) {
    while (run != s.fRuns.end() && run->fEnd <= k) ++run;
    // A character between runs has no set: it gets the default font and the grey mark.
    const bool inRun = run != s.fRuns.end() && run->fStart <= k;
    const UID set = inRun ? run->fSet : kInvalidUID;
    const int column = k - begin;
    const QRect cell(left + column * kCell, top, kCell, kCell);
    const bool selected = range && k >= selection->fStart && k < selection->fEnd;
    // With a measure of 20, column 20 is the first to hang past the edge. A selected cell keeps
    // the selection's colour, which is already drawn and would be covered.
    if (column >= fMeasure && !selected) p.fillRect(cell, kHanging);
    p.setFont(inRun ? run->fFont : fDefaultFont);
    const char32_t c = s.fText[size_t(k)];
    // One code point can need two QChars, so it is converted rather than cast.
    p.drawText(cell, Qt::AlignCenter, QString::fromUcs4(&c, 1));
    p.fillRect(QRect(cell.left() + 1, top + kCell + kRunMarkGap, kCell - 2, kRunMark), ColorForSet(set));
  }
  // An empty selection is a caret. LineOf gives it to one line only: an index where a line starts
  // belongs to that line, not to the end of the line before.
  if (selection && !range && int32(line) == LineOf(s, selection->fStart)) {
    const int cx = left + (selection->fStart - begin) * kCell;
    p.fillRect(QRect(cx - 1, top - 2, 2, kCell + 4), kInk);
  }
}
