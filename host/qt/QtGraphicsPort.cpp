#include "qt/QtGraphicsPort.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QString>
#include <cmath>
#include <set>
#include <string>

namespace {

void Hold(IKedFont* font) {
  if (font) font->AddRef();
}

void Drop(IKedFont* font) {
  if (font) font->Release();
}

}  // namespace

QtGraphicsPort::QtGraphicsPort(QPainter* painter) : fPainter(painter) {
  fPainter->save();  // the port's pens, brushes and fonts stay inside this save
}

QtGraphicsPort::~QtGraphicsPort() {
  while (!fStack.empty()) grestore();
  Drop(fState.fFont);
  fPainter->restore();
}

QFont QtGraphicsPort::FontForFace(const FontFace& face, PMReal size) {
  const QString family = QString::fromStdString(face.fFamily);
  // Asking Qt's database is a fontconfig lookup; a table selects its font for every cell, so each
  // face file is checked once per process.
  static std::set<std::string> checked;
  if (!family.isEmpty() && !face.fFile.empty() && checked.insert(face.fFile + '\n' + face.fFamily).second &&
      !QFontDatabase::hasFamily(family)) {
    // A face fontconfig found but Qt's database lacks (installed after Qt read it): adding its
    // file makes every face of the collection known under its own family.
    QFontDatabase::addApplicationFont(QString::fromStdString(face.fFile));
  }
  QFont font(family);
  font.setFamilies({family});
  // No merging: a character the face lacks shows as the face's missing glyph, not in another font,
  // so the picture never contradicts the font manager's glyph test.
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
  if (size > 0 && std::floor(size) == size)
    font.setPixelSize(int(size));
  else if (size > 0)
    font.setPointSizeF(size * 72.0 / 96.0);  // Qt's logical resolution for images and plain screens
  return font;
}

void QtGraphicsPort::gsave() {
  fPainter->save();
  fStack.push_back(fState);
  Hold(fState.fFont);
}

void QtGraphicsPort::grestore() {
  if (fStack.empty()) return;  // the painter's own state below the port is not the view's to undo
  fPainter->restore();
  Drop(fState.fFont);
  fState = std::move(fStack.back());
  fStack.pop_back();
}

void QtGraphicsPort::setrgbcolor(PMReal r, PMReal g, PMReal b) {
  auto clamp = [](PMReal v) { return v < 0 ? 0.0 : v > 1 ? 1.0 : double(v); };
  fState.fColor = QColor::fromRgbF(float(clamp(r)), float(clamp(g)), float(clamp(b)));
}

void QtGraphicsPort::newpath() {
  fState.fPath = QPainterPath();
  fState.fPathAxisAligned = true;
  fState.fHasCurrentPoint = false;
}

void QtGraphicsPort::rectpath(PMReal left, PMReal top, PMReal width, PMReal height) {
  fState.fPath.addRect(QRectF(left + fState.fOrigin.x(), top + fState.fOrigin.y(), width, height));
  fState.fHasCurrentPoint = false;
}

void QtGraphicsPort::moveto(PMReal x, PMReal y) {
  fState.fCurrentPoint = QPointF(x, y) + fState.fOrigin;
  fState.fPath.moveTo(fState.fCurrentPoint);
  fState.fHasCurrentPoint = true;
}

void QtGraphicsPort::lineto(PMReal x, PMReal y) {
  QPointF to = QPointF(x, y) + fState.fOrigin;
  if (!fState.fHasCurrentPoint) {  // nothing to draw from; as PostScript, only a current point
    moveto(x, y);
    return;
  }
  if (to.x() != fState.fCurrentPoint.x() && to.y() != fState.fCurrentPoint.y()) fState.fPathAxisAligned = false;
  fState.fPath.lineTo(to);
  fState.fCurrentPoint = to;
}

void QtGraphicsPort::PaintPath(bool stroke) {
  fPainter->save();
  // Paths are kept in the port's start coordinates (PostScript fixes a point when it is added).
  fPainter->translate(-fState.fOrigin);
  // Grids and cells are axis-aligned: drawn aliased they stay crisp on whole device pixels.
  fPainter->setRenderHint(QPainter::Antialiasing, !fState.fPathAxisAligned);
  if (stroke) {
    QPen pen(fState.fColor);
    pen.setWidthF(fState.fLineWidth);
    pen.setCosmetic(fState.fLineWidth == 0);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    fPainter->strokePath(fState.fPath, pen);
  } else {
    // PostScript fills by the non-zero winding rule: where rectangles of one path overlap, the
    // overlap is filled too (Qt's paths fill by the even-odd rule unless told otherwise).
    fState.fPath.setFillRule(Qt::WindingFill);
    fPainter->fillPath(fState.fPath, QBrush(fState.fColor));
  }
  fPainter->restore();
  newpath();
}

void QtGraphicsPort::fill() {
  PaintPath(false);
}

void QtGraphicsPort::setlinewidth(PMReal width) {
  fState.fLineWidth = width < 0 ? 0 : width;
}

void QtGraphicsPort::stroke() {
  PaintPath(true);
}

void QtGraphicsPort::translate(PMReal dx, PMReal dy) {
  fPainter->translate(dx, dy);
  fState.fOrigin += QPointF(dx, dy);
}

void QtGraphicsPort::selectfont(IKedFont* font, PMReal size) {
  Hold(font);
  Drop(fState.fFont);
  fState.fFont = font;
  fState.fFontSize = size;
  fState.fFace = FontFace();
  fState.fHasFont = false;
  if (font && GetFontFace(font, &fState.fFace)) {
    fState.fQFont = FontForFace(fState.fFace, size);
    fState.fHasFont = true;
  } else if (font) {
    fState.fFace.fFamily = font->GetFamilyName().GetUTF8();
    fState.fQFont = FontForFace(fState.fFace, size);
    fState.fHasFont = true;
  }
}

std::vector<QtGraphicsPort::TextRun> QtGraphicsPort::RunsOf(const std::u16string& text) const {
  std::vector<TextRun> runs;
  for (size_t i = 0; i < text.size();) {
    const bool pair = i + 1 < text.size() && QChar::isHighSurrogate(text[i]) && QChar::isLowSurrogate(text[i + 1]);
    const char32_t c = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i];
    const FontFace* face = fState.fHasFont ? GetGlyphFace(fState.fFont, c) : nullptr;
    if (face && SameFace(*face, fState.fFace)) face = nullptr;  // the selected font's own
    if (runs.empty() || runs.back().fFallback != face) runs.push_back(TextRun{i, 0, face});
    const size_t units = pair ? 2 : 1;
    runs.back().fLength += units;
    i += units;
  }
  return runs;
}

void QtGraphicsPort::show(PMReal x, PMReal y, const std::u16string& text) {
  const QFont selected = fState.fHasFont ? fState.fQFont : fPainter->font();
  const auto hinting = fDrawOption == 0x2001 ? QFont::PreferNoHinting : QFont::PreferDefaultHinting;
  fPainter->save();
  fPainter->setRenderHint(QPainter::TextAntialiasing, true);
  fPainter->setPen(QPen(fState.fColor));
  QPointF at(x, y);
  const std::vector<TextRun> runs = RunsOf(text);
  for (size_t i = 0; i < runs.size(); ++i) {
    QFont font = runs[i].fFallback ? FontForFace(*runs[i].fFallback, fState.fFontSize) : selected;
    font.setHintingPreference(hinting);
    fPainter->setFont(font);
    const QString run = QString::fromStdU16String(text.substr(runs[i].fStart, runs[i].fLength));
    fPainter->drawText(at, run);
    if (i + 1 < runs.size()) at.rx() += QFontMetricsF(font, fPainter->device()).horizontalAdvance(run);
  }
  fPainter->restore();
}

int32 QtGraphicsPort::ExchangeDrawOption(int32 value) {
  const int32 previous = fDrawOption;
  fDrawOption = value;
  return previous;
}
