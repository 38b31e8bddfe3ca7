// A graphics port that paints nothing and records every operation with the graphics state it ran
// in, so that tests can assert the geometry of what a view drew: grid lines, filled rectangles and
// text runs, all in view coordinates (the port's translation applied), with colour, line width and
// font, and the face each character is drawn with (the font's own or the font manager's fallback,
// as the QPainter port draws it). It is also the viewport handed to IControlView::Draw and its own
// drawing-option store.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "IGraphicsPort.h"
#include "ui/FontManager.h"

class RecordingPort : public IGraphicsPort, public IDrawOptions, public IViewPort {
 public:
  enum class OpKind {
    kGSave,
    kGRestore,
    kSetRGBColor,
    kNewPath,
    kRectPath,
    kMoveTo,
    kLineTo,
    kFill,
    kSetLineWidth,
    kStroke,
    kTranslate,
    kSelectFont,
    kShow,
    kExchangeDrawOption
  };

  // The graphics state: what an operation ran in (for the state-setting ones: the state after it).
  struct State {
    PMPoint fOrigin;  // where local (0, 0) is in view coordinates
    RGBColor fColor;  // black at first, as on a new page
    PMReal fLineWidth = 1;
    std::string fFontFamily;  // empty: no font selected
    FontFace fFontFace;       // the host face of the selected font (empty for a foreign font)
    PMReal fFontSize = 0;
    int32 fDrawOption = 0;  // the port's drawing option (not saved and restored)
    int32 fDepth = 0;       // states saved and not yet restored
  };

  struct Op {
    OpKind fKind;
    std::vector<PMReal> fArgs;  // as passed, in local coordinates
    std::u16string fText;       // show's text
    State fState;
    // show's: the face of each character (GetGlyphFace), none for the selected font's own face
    // after the last fallback; Texts() gives them all
    std::vector<FontFace> fGlyphFaces;
  };

  // A path element in view coordinates.
  struct PathElement {
    enum Kind { kRect, kMove, kLine } fKind;
    PMRect fRect;    // kRect
    PMPoint fPoint;  // kMove, kLine
  };
  // One fill or stroke: the path it painted and the state it was painted in.
  struct Paint {
    bool fStroke = false;
    std::vector<PathElement> fPath;
    State fState;
  };
  struct Line {
    PMPoint fFrom, fTo;
    RGBColor fColor;
    PMReal fWidth = 0;
  };
  struct Rect {
    PMRect fRect;
    RGBColor fColor;
    PMReal fWidth = 0;  // stroked rectangles only
  };
  struct Text {
    std::u16string fText;
    std::u32string fChars;  // the same text decoded
    PMPoint fOrigin;        // the baseline start in view coordinates
    std::string fFamily;
    FontFace fFace;                     // the selected font's face
    std::vector<FontFace> fGlyphFaces;  // the face that draws each of fChars
    PMReal fSize = 0;
    RGBColor fColor;
    int32 fDrawOption = 0;
  };

  RecordingPort();
  ~RecordingPort() override;  // releases the fonts still selected or saved
  RecordingPort(const RecordingPort&) = delete;
  RecordingPort& operator=(const RecordingPort&) = delete;

  // IGraphicsPort
  void gsave() override;
  void grestore() override;  // without a saved state: recorded and counted, the state stays
  void setrgbcolor(PMReal r, PMReal g, PMReal b) override;
  void newpath() override;
  void rectpath(PMReal left, PMReal top, PMReal width, PMReal height) override;
  void moveto(PMReal x, PMReal y) override;
  void lineto(PMReal x, PMReal y) override;
  void fill() override;
  void setlinewidth(PMReal width) override;
  void stroke() override;
  void translate(PMReal dx, PMReal dy) override;
  void selectfont(IKedFont* font, PMReal size) override;
  void show(PMReal x, PMReal y, const std::u16string& text) override;
  IDrawOptions* GetDrawOptions() override { return this; }
  // IDrawOptions
  int32 ExchangeDrawOption(int32 value) override;
  // IViewPort
  IGraphicsPort* GetGraphicsPort() override { return this; }

  // What was recorded, in order.
  const std::vector<Op>& Ops() const { return fOps; }
  const std::vector<Paint>& Paints() const { return fPaints; }
  std::vector<OpKind> Kinds() const;
  // Rectangles of filled paths; with a colour, only those filled in it.
  std::vector<Rect> FilledRects() const;
  std::vector<PMRect> FilledRectsOf(const RGBColor& color) const;
  // The segments of stroked paths (moveto/lineto), and the rectangles of stroked paths.
  std::vector<Line> StrokedLines() const;
  std::vector<Rect> StrokedRects() const;
  std::vector<Text> Texts() const;
  // The text run whose baseline starts at origin (within 1e-6); none if absent.
  std::optional<Text> TextAt(PMPoint origin) const;
  // The current state, states saved and not restored, and restores without a saved state.
  const State& Current() const { return fState.fState; }
  int32 Depth() const { return int32(fStack.size()); }
  int32 UnbalancedRestores() const { return fUnbalancedRestores; }
  // Forgets the record; the state (and the fonts it holds) stays.
  void ClearRecord();
  // One line per operation, for failure messages.
  std::string Describe() const;

  static bool SameColor(const RGBColor& a, const RGBColor& b, PMReal tolerance = 1e-6);

 private:
  // The state with what only the port holds: the selected font (counted) and the current path.
  struct LiveState {
    State fState;
    IKedFont* fFont = nullptr;
    std::vector<PathElement> fPath;
  };
  void Record(OpKind kind, std::vector<PMReal> args, std::u16string text = std::u16string());
  PMPoint ToView(PMReal x, PMReal y) const;
  static void Hold(IKedFont* font);
  static void Drop(IKedFont* font);

  LiveState fState;
  std::vector<LiveState> fStack;
  std::vector<Op> fOps;
  std::vector<Paint> fPaints;
  int32 fUnbalancedRestores = 0;
};
