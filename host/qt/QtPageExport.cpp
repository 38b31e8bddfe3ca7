/*
 * Writes a document's stories, under a heading with title, counts and legend, as one tall PNG or
 * as a paged A4 PDF; Write picks the format by the file's suffix. Both ways compose the stories
 * with QtStoryPainter as one continuous column and build the Heading from the result, since it
 * counts their lines and collects their sets. The PNG shows that column as it is. The PDF first
 * assigns captions and lines to pages, then paints them shifted to their places.
 */
#include "qt/QtPageExport.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <vector>

#include "doc/Document.h"
#include "qt/QtStoryPainter.h"
#include "qt/ShellStrings.h"

namespace {

using Painter = QtStoryPainter;
constexpr int kTitleHeight = 26;
constexpr int kLegendRow = 20;
constexpr int kHeadingGap = 12;
constexpr int kFooter = 24;
constexpr qreal kMaxCellMillimetres = 8;

const QColor kInk(0x1C, 0x1F, 0x24);
const QColor kQuiet(0x6B, 0x72, 0x7C);

// The heading above the stories: the title, the measure and the counts, and the legend of every
// set the runs use, in the order they are first met, wrapped to the width.
class Heading {
 public:
  // Does the counting and the legend's layout up front, because callers need Height before they
  // paint. Paint then just reads the stored positions.
  Heading(Document& document, Painter& painter, const std::vector<Painter::Story>& stories, int width)
      : fPainter(painter), fWidth(width) {
    Session& session = document.GetSession();
    fTitle = ShownTitle(document);
    fLegendLabel = ShellText(session, "Kinsoku sets:");
    const QString noSet = ShellText(session, "no set");
    int lines = 0;
    for (const Painter::Story& s : stories) {
      lines += int(s.fLineStarts.size());
      // Sets are told apart by UID, and the name met first is kept. The search is linear.
      for (const auto& run : s.fRuns)
        if (std::none_of(fSets.begin(), fSets.end(), [&](const Entry& e) { return e.fSet == run.fSet; }))
          fSets.push_back({run.fSet, run.fSetName, 0, 0});
    }
    fSummary = QStringList{ShellText(session, "%1 characters per line").arg(document.GetMeasure()),
                           StoryCount(session, int(stories.size())), LineCount(session, lines)}
                   .join(QStringLiteral(" · "));
    // Where each entry goes: rows under "Kinsoku sets:", wrapped at the width.
    const QFontMetrics metrics(fPainter.CaptionFont());
    const int start = Painter::TextLeft() + metrics.horizontalAdvance(fLegendLabel) + 12;
    int x = start, row = 0;
    for (Entry& e : fSets) {
      const int width = 18 + metrics.horizontalAdvance(e.fSet ? e.fName : noSet) + 14;
      // The x > start test lets an entry too wide for a row stay there instead of leaving an empty
      // row before it. With start 120, a right limit of 400 and entries 150 wide, the first goes
      // to 120; the second would end at 420, so it opens row 1 at 120.
      if (x > start && x + width > fWidth - Painter::kMargin) {
        x = start;
        ++row;
      }
      e.fX = x;
      e.fRow = row;
      x += width;
    }
    // The label is drawn even when there are no sets, so one row is the least.
    fRows = fSets.empty() ? 1 : row + 1;
  }

  int Height() const { return Painter::kMargin + kTitleHeight + fRows * kLegendRow + kHeadingGap; }

  void Paint(QPainter& p) const {
    QFont title = fPainter.CaptionFont();
    title.setPixelSize(17);
    title.setBold(true);
    p.setFont(title);
    p.setPen(kInk);
    const int left = Painter::TextLeft();
    int baseline = Painter::kMargin + 16;
    p.drawText(QPoint(left, baseline), fTitle);
    const int titleWidth = p.fontMetrics().horizontalAdvance(fTitle);
    p.setFont(fPainter.CaptionFont());
    p.setPen(kQuiet);
    p.drawText(QPoint(left + titleWidth + 16, baseline), fSummary);
    baseline = Painter::kMargin + kTitleHeight + 14;
    p.drawText(QPoint(left, baseline), fLegendLabel);
    for (const Entry& e : fSets) fPainter.PaintLegendEntry(p, e.fX, baseline + e.fRow * kLegendRow, e.fSet, e.fName);
  }

 private:
  struct Entry {
    UID fSet;
    QString fName;
    int fX, fRow;
  };
  Painter& fPainter;
  int fWidth;
  QString fTitle, fSummary, fLegendLabel;
  std::vector<Entry> fSets;
  int fRows = 1;
};

QString Unwritable(Document& document, const QString& path) {
  return ShellText(document.GetSession(), "Cannot export \"%1\": the file cannot be written.").arg(path);
}

int PageWidth(const Painter& painter) {
  return painter.TextRight() + Painter::kCell + Painter::kMargin;
}

bool WritePNG(Document& document, const QString& path, QString* error) {
  Painter painter(document);
  const std::vector<Painter::Story> stories = painter.Compose(document.GetMeasure(), 0);
  const int width = std::max(PageWidth(painter), 480);
  const Heading heading(document, painter, stories, width);
  // The stories are composed from the top of their own column, so the last one's bottom is the
  // height of them all; without stories, heading and margin remain.
  const int height = heading.Height() + (stories.empty() ? 0 : stories.back().Bottom()) + Painter::kMargin;
  // Checked before the image is allocated, so that an oversized page gets a message that points to
  // PDF.
  if (height > QtPageExport::kMaxImageHeight) {
    *error = ShellText(document.GetSession(),
                       "Cannot export \"%1\": the page is %2 pixels tall, more than one PNG image holds (%3); "
                       "export it as PDF, which takes it page by page.")
                 .arg(path, QString::number(height), QString::number(QtPageExport::kMaxImageHeight));
    return false;
  }
  QImage image(width, height, QImage::Format_RGB32);
  // QImage reports a failed allocation by being null.
  if (image.isNull()) {
    *error = ShellText(document.GetSession(), "Cannot export \"%1\": there is not enough memory.").arg(path);
    return false;
  }
  image.fill(Qt::white);
  {
    // The painter lives in a block of its own so that it has finished with the image before the
    // image is saved.
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    heading.Paint(p);
    // Story positions do not include the heading, so the origin moves below it.
    p.translate(0, heading.Height());
    for (size_t i = 0; i < stories.size(); ++i) {
      painter.PaintCaption(p, stories[i], i);
      for (size_t line = 0; line < stories[i].fLineStarts.size(); ++line)
        painter.PaintLine(p, stories[i], line, nullptr);
    }
  }
  if (!image.save(path, "PNG")) {
    *error = Unwritable(document, path);
    return false;
  }
  return true;
}

// Where a caption or a line of the proof goes: its page and its top there, in the proof's pixels.
struct Placement {
  size_t fStory;
  int fLine;  // -1: the caption
  int fPage;
  int fTop;
};

// Returns false with an empty error when progress stopped the export, and false with a message
// when it failed.
bool WritePDF(Document& document, const QString& path, QString* error, const QtPageExport::Progress& progress) {
  QPdfWriter writer(path);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  writer.setResolution(300);
  writer.setTitle(ShownTitle(document));
  writer.setCreator(ShellText(document.GetSession(), "Kinsoku Set Editor"));
  QPainter p;
  if (!p.begin(&writer)) {
    *error = Unwritable(document, path);
    return false;
  }
  const QRect paint = writer.pageLayout().paintRectPixels(writer.resolution());
  Painter painter(document);
  const std::vector<Painter::Story> stories = painter.Compose(document.GetMeasure(), 0);
  const int width = PageWidth(painter);
  // The scale at which a cell is 8 mm wide: 8 / 25.4 * 300 is about 94.5 device pixels, divided by
  // the cell's size in proof pixels. It keeps a short measure from being blown up to the full
  // width of the paper.
  const qreal maxScale = kMaxCellMillimetres / 25.4 * writer.resolution() / Painter::kCell;
  const qreal scale = std::min(qreal(paint.width()) / width, maxScale);
  // From here on, lengths are in proof pixels, before scaling. The footer's strip is taken off, so
  // no line is placed in it.
  const int pageHeight = int(paint.height() / scale) - kFooter;
  const Heading heading(document, painter, stories, int(paint.width() / scale));

  // Pages first, so that each foot can say how many there are.
  std::vector<Placement> placements;
  int page = 0, y = heading.Height();
  auto place = [&](size_t story, int line, int height, int keepWith) {
    // keepWith reserves room for what must follow on the same page. With a page height of 1000, a
    // caption of 30 and a line of 40, a caption at 940 would need 1010 and moves to the next page
    // with its first line. An item already at the top stays there, however tall, so no empty page
    // comes before it.
    if (y + height + keepWith > pageHeight && y > Painter::kMargin) {
      ++page;
      y = Painter::kMargin;
    }
    placements.push_back({story, line, page, y});
    y += height;
  };
  for (size_t i = 0; i < stories.size(); ++i) {
    place(i, -1, Painter::kCaption, Painter::kLinePitch);
    for (size_t line = 0; line < stories[i].fLineStarts.size(); ++line) place(i, int(line), Painter::kLinePitch, 0);
    // The gap alone starts no page; one after the last story therefore adds no blank page.
    y += Painter::kStoryGap;
  }
  const int pages = page + 1;

  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.scale(scale, scale);
  auto foot = [&](int n) {
    p.setFont(painter.CaptionFont());
    p.setPen(kQuiet);
    p.drawText(QRect(0, pageHeight, int(paint.width() / scale), kFooter), Qt::AlignRight | Qt::AlignBottom,
               ShellText(document.GetSession(), "%1 · page %2 of %3")
                   .arg(ShownTitle(document), QString::number(n + 1), QString::number(pages)));
  };
  heading.Paint(p);
  int current = 0;
  for (const Placement& at : placements) {
    // place moves on by one page at most and then records an item there, so one newPage per change
    // keeps the paper in step with fPage.
    if (at.fPage != current) {
      foot(current);
      // Asked after a page is finished and before the next begins, so the last page is not
      // reported. On a stop, the painter ends first to finish with the file, and then the partial
      // file is removed.
      if (progress && !progress(current + 1, pages)) {
        p.end();
        QFile::remove(path);
        error->clear();
        return false;
      }
      writer.newPage();
      current = at.fPage;
    }
    const Painter::Story& s = stories[at.fStory];
    p.save();
    if (at.fLine < 0) {
      // PaintCaption draws at the story's place in the continuous column, so the origin is shifted
      // by the difference: a story at 2000 that belongs at 50 on its page is moved by -1950. The
      // save and restore keep these shifts from adding up.
      p.translate(0, at.fTop - s.fTop);
      painter.PaintCaption(p, s, at.fStory);
    } else {
      p.translate(0, at.fTop - (s.fFirstLine + at.fLine * Painter::kLinePitch));
      painter.PaintLine(p, s, size_t(at.fLine), nullptr);
    }
    p.restore();
  }
  // The loop draws a foot when it leaves a page, so the last page, or the sole one, gets its foot
  // here.
  foot(current);
  if (!p.end()) {
    *error = Unwritable(document, path);
    return false;
  }
  return true;
}

}  // namespace

namespace QtPageExport {

// The suffix is compared in lower case, so .PDF works too. progress is used for PDF alone, as a
// PNG is written in one piece.
bool Write(Document& document, const QString& path, QString* error, const Progress& progress) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("pdf")) return WritePDF(document, path, error, progress);
  if (suffix == QLatin1String("png")) return WritePNG(document, path, error);
  *error = ShellText(document.GetSession(), "Cannot export \"%1\": name a .pdf or a .png file.").arg(path);
  return false;
}

}  // namespace QtPageExport
