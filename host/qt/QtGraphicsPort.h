// The graphics port on a QPainter: what views draw on screen and into PNG images. Each character
// of a text is drawn with exactly the host face that the font manager's glyph test found for it
// (GetGlyphFace: the selected font's own face, or its fallback), never with a face Qt would pick,
// so that the picture agrees with the glyph test and with the recording port. Needs a
// QGuiApplication.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <vector>

#include "IGraphicsPort.h"
#include "ui/FontManager.h"

class QPainter;

class QtGraphicsPort : public IGraphicsPort, public IDrawOptions, public IViewPort {
 public:
  // painter stays the caller's and must outlive the port; one view unit is one unit of the
  // painter's current transform.
  explicit QtGraphicsPort(QPainter* painter);
  // Restores what the port saved and not restored, so the painter is as it was given.
  ~QtGraphicsPort() override;
  QtGraphicsPort(const QtGraphicsPort&) = delete;
  QtGraphicsPort& operator=(const QtGraphicsPort&) = delete;

  void gsave() override;
  void grestore() override;  // without a saved state: nothing happens
  void setrgbcolor(PMReal r, PMReal g, PMReal b) override;
  void newpath() override;
  void rectpath(PMReal left, PMReal top, PMReal width, PMReal height) override;
  void moveto(PMReal x, PMReal y) override;
  void lineto(PMReal x, PMReal y) override;
  void fill() override;
  void setlinewidth(PMReal width) override;  // 0: a cosmetic hairline, one device pixel wide
  void stroke() override;
  void translate(PMReal dx, PMReal dy) override;
  void selectfont(IKedFont* font, PMReal size) override;
  void show(PMReal x, PMReal y, const std::u16string& text) override;
  IDrawOptions* GetDrawOptions() override { return this; }
  // 0x2001 draws text unhinted (outlines as designed, only antialiased); 0 the default hinting.
  int32 ExchangeDrawOption(int32 value) override;
  IGraphicsPort* GetGraphicsPort() override { return this; }

  // A QFont for the host face at a size in view units, with fallback to other fonts off. The face's
  // file is added to Qt's font database first when Qt does not know the family.
  static QFont FontForFace(const FontFace& face, PMReal size);

 private:
  struct State {
    QColor fColor = Qt::black;
    PMReal fLineWidth = 1;
    IKedFont* fFont = nullptr;  // counted while selected
    FontFace fFace;             // its host face (the family alone for a foreign font)
    PMReal fFontSize = 0;
    QFont fQFont;
    bool fHasFont = false;
    QPainterPath fPath;  // in the coordinates of the port's start (translations applied)
    bool fPathAxisAligned = true;
    QPointF fOrigin;  // the sum of translations
    QPointF fCurrentPoint;
    bool fHasCurrentPoint = false;
  };
  void PaintPath(bool stroke);
  // A text cut where the face that draws it changes (a font the host did not make draws all).
  struct TextRun {
    size_t fStart, fLength;     // in UTF-16 units
    const FontFace* fFallback;  // nil: the selected font's own face
  };
  std::vector<TextRun> RunsOf(const std::u16string& text) const;

  QPainter* fPainter;
  State fState;
  std::vector<State> fStack;
  int32 fDrawOption = 0;
};
