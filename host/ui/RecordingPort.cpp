/*
 * Each drawing call first updates the live graphics state and then appends an operation with a
 * copy of it, so an operation shows the state as it stands after the call. Path points are turned
 * into view coordinates as they are added, and a fill or stroke moves the finished path into the
 * list of paints. The query methods derive rectangles, lines and texts from those two lists on
 * every call. The live state and each saved state own one reference to their font, so replacing or
 * discarding a state has to release it.
 */
#include "ui/RecordingPort.h"

#include <cmath>
#include <cstdio>

#include "WideString.h"

RecordingPort::RecordingPort() = default;

RecordingPort::~RecordingPort() {
  Drop(fState.fFont);
  for (LiveState& s : fStack) Drop(s.fFont);
}

void RecordingPort::Hold(IKedFont* font) {
  if (font) font->AddRef();
}

void RecordingPort::Drop(IKedFont* font) {
  if (font) font->Release();
}

PMPoint RecordingPort::ToView(PMReal x, PMReal y) const {
  return PMPoint{x + fState.fState.fOrigin.x, y + fState.fState.fOrigin.y};
}

void RecordingPort::Record(OpKind kind, std::vector<PMReal> args, std::u16string text) {
  // Set here because gsave and grestore change the stack before they record: the outermost gsave
  // shows depth 1 and its grestore depth 0.
  fState.fState.fDepth = int32(fStack.size());
  fOps.push_back(Op{kind, std::move(args), std::move(text), fState.fState, {}});
}

void RecordingPort::gsave() {
  fStack.push_back(fState);
  Hold(fState.fFont);  // the saved copy holds its own reference
  Record(OpKind::kGSave, {});
}

void RecordingPort::grestore() {
  if (fStack.empty()) {
    ++fUnbalancedRestores;
    Record(OpKind::kGRestore, {});
    return;
  }
  // The drawing option is not part of what gsave protects: an option set to 1 inside a
  // gsave/grestore pair is still 1 after it.
  const int32 option = fState.fState.fDrawOption;
  Drop(fState.fFont);
  // The saved copy's font reference moves over with it, so only the replaced font is dropped and
  // nothing is held anew.
  fState = std::move(fStack.back());
  fStack.pop_back();
  fState.fState.fDrawOption = option;
  Record(OpKind::kGRestore, {});
}

void RecordingPort::setrgbcolor(PMReal r, PMReal g, PMReal b) {
  fState.fState.fColor = RGBColor{r, g, b};
  Record(OpKind::kSetRGBColor, {r, g, b});
}

void RecordingPort::newpath() {
  fState.fPath.clear();
  Record(OpKind::kNewPath, {});
}

void RecordingPort::rectpath(PMReal left, PMReal top, PMReal width, PMReal height) {
  PMPoint p = ToView(left, top);
  // Only the corner is translated: with the origin at (10, 20), rectpath(1, 2, 30, 40) is kept as
  // 11, 22 to 41, 62.
  fState.fPath.push_back(PathElement{PathElement::kRect, PMRect{p.x, p.y, p.x + width, p.y + height}, {}});
  Record(OpKind::kRectPath, {left, top, width, height});
}

void RecordingPort::moveto(PMReal x, PMReal y) {
  fState.fPath.push_back(PathElement{PathElement::kMove, {}, ToView(x, y)});
  Record(OpKind::kMoveTo, {x, y});
}

void RecordingPort::lineto(PMReal x, PMReal y) {
  fState.fPath.push_back(PathElement{PathElement::kLine, {}, ToView(x, y)});
  Record(OpKind::kLineTo, {x, y});
}

void RecordingPort::fill() {
  Record(OpKind::kFill, {});
  fPaints.push_back(Paint{false, std::move(fState.fPath), fState.fState});
  // A moved-from vector has no guaranteed content, so the path is emptied explicitly; the next
  // path must not inherit it.
  fState.fPath.clear();
}

void RecordingPort::setlinewidth(PMReal width) {
  fState.fState.fLineWidth = width;
  Record(OpKind::kSetLineWidth, {width});
}

void RecordingPort::stroke() {
  Record(OpKind::kStroke, {});
  fPaints.push_back(Paint{true, std::move(fState.fPath), fState.fState});
  fState.fPath.clear();
}

void RecordingPort::translate(PMReal dx, PMReal dy) {
  // Affects later points only; elements already in the path keep the view coordinates they were
  // given.
  fState.fState.fOrigin.x += dx;
  fState.fState.fOrigin.y += dy;
  Record(OpKind::kTranslate, {dx, dy});
}

void RecordingPort::selectfont(IKedFont* font, PMReal size) {
  // Held before the old font is dropped: when the same font is selected again, the port's
  // reference may be its last.
  Hold(font);
  Drop(fState.fFont);
  fState.fFont = font;
  fState.fState.fFontFamily = font ? font->GetFamilyName().GetUTF8() : std::string();
  // Cleared first, so that a font without a host face does not keep the face of the one before.
  fState.fState.fFontFace = FontFace();
  if (font) GetFontFace(font, &fState.fState.fFontFace);
  fState.fState.fFontSize = size;
  Record(OpKind::kSelectFont, {size});
}

void RecordingPort::show(PMReal x, PMReal y, const std::u16string& text) {
  // Recorded before the faces are looked up, because they are written into the operation this
  // adds.
  Record(OpKind::kShow, {x, y}, text);
  if (!fState.fFont) return;
  const FontFace& own = fState.fState.fFontFace;
  std::vector<FontFace>& faces = fOps.back().fGlyphFaces;
  size_t n = 0;
  for (char32_t c : DecodeUTF16(text)) {
    const FontFace* face = GetGlyphFace(fState.fFont, c);
    if (face && !SameFace(*face, own)) {
      // The list stays empty until the first fallback and then gains an entry for every character.
      // After two own characters n is 2, so two own faces go in before the fallback; at later
      // fallbacks the size already equals n.
      faces.resize(n, own);
      faces.push_back(*face);
    } else if (!faces.empty()) {
      faces.push_back(own);
    }
    ++n;
  }
}

int32 RecordingPort::ExchangeDrawOption(int32 value) {
  const int32 previous = fState.fState.fDrawOption;
  fState.fState.fDrawOption = value;
  Record(OpKind::kExchangeDrawOption, {PMReal(value)});
  return previous;
}

std::vector<RecordingPort::OpKind> RecordingPort::Kinds() const {
  std::vector<OpKind> out;
  for (const Op& op : fOps) out.push_back(op.fKind);
  return out;
}

std::vector<RecordingPort::Rect> RecordingPort::FilledRects() const {
  std::vector<Rect> out;
  for (const Paint& p : fPaints) {
    if (p.fStroke) continue;
    for (const PathElement& e : p.fPath)
      if (e.fKind == PathElement::kRect) out.push_back(Rect{e.fRect, p.fState.fColor, 0});
  }
  return out;
}

std::vector<PMRect> RecordingPort::FilledRectsOf(const RGBColor& color) const {
  std::vector<PMRect> out;
  for (const Rect& r : FilledRects())
    if (SameColor(r.fColor, color)) out.push_back(r.fRect);
  return out;
}

std::vector<RecordingPort::Line> RecordingPort::StrokedLines() const {
  std::vector<Line> out;
  for (const Paint& p : fPaints) {
    if (!p.fStroke) continue;
    // Starts empty for each paint, so no segment joins two paths. moveto A, lineto B, lineto C
    // gives A-B and B-C.
    std::optional<PMPoint> at;
    for (const PathElement& e : p.fPath) {
      if (e.fKind == PathElement::kMove) {
        at = e.fPoint;
      } else if (e.fKind == PathElement::kLine) {
        // A lineto without a current point draws nothing (PostScript refuses it) and only sets one.
        if (at) out.push_back(Line{*at, e.fPoint, p.fState.fColor, p.fState.fLineWidth});
        at = e.fPoint;
      } else {
        at.reset();
      }
    }
  }
  return out;
}

std::vector<RecordingPort::Rect> RecordingPort::StrokedRects() const {
  std::vector<Rect> out;
  for (const Paint& p : fPaints) {
    if (!p.fStroke) continue;
    for (const PathElement& e : p.fPath)
      if (e.fKind == PathElement::kRect) out.push_back(Rect{e.fRect, p.fState.fColor, p.fState.fLineWidth});
  }
  return out;
}

std::vector<RecordingPort::Text> RecordingPort::Texts() const {
  std::vector<Text> out;
  for (const Op& op : fOps) {
    if (op.fKind != OpKind::kShow) continue;
    const State& s = op.fState;
    std::u32string chars = DecodeUTF16(op.fText);
    std::vector<FontFace> faces = op.fGlyphFaces;
    // Fills up with the selected font's face: an empty list for three characters becomes three
    // copies of it.
    faces.resize(chars.size(), s.fFontFace);
    out.push_back(Text{op.fText, std::move(chars), PMPoint{op.fArgs[0] + s.fOrigin.x, op.fArgs[1] + s.fOrigin.y},
                       s.fFontFamily, s.fFontFace, std::move(faces), s.fFontSize, s.fColor, s.fDrawOption});
  }
  return out;
}

// When several runs start at the same place, the one drawn first is returned.
std::optional<RecordingPort::Text> RecordingPort::TextAt(PMPoint origin) const {
  for (const Text& t : Texts())
    if (std::fabs(t.fOrigin.x - origin.x) < 1e-6 && std::fabs(t.fOrigin.y - origin.y) < 1e-6) return t;
  return std::nullopt;
}

void RecordingPort::ClearRecord() {
  fOps.clear();
  fPaints.clear();
  fUnbalancedRestores = 0;
}

bool RecordingPort::SameColor(const RGBColor& a, const RGBColor& b, PMReal tolerance) {
  return std::fabs(a.red - b.red) <= tolerance && std::fabs(a.green - b.green) <= tolerance &&
         std::fabs(a.blue - b.blue) <= tolerance;
}

std::string RecordingPort::Describe() const {
  // Indexed by the value of OpKind, so the names must keep the enumeration's order and a new kind
  // needs its name at the same position.
  static const char* const kNames[] = {"gsave",     "grestore",   "setrgbcolor", "newpath",           "rectpath",
                                       "moveto",    "lineto",     "fill",        "setlinewidth",      "stroke",
                                       "translate", "selectfont", "show",        "exchangedrawoption"};
  std::string out;
  char buf[96];
  for (const Op& op : fOps) {
    out += kNames[int(op.fKind)];
    for (PMReal a : op.fArgs) {
      std::snprintf(buf, sizeof buf, " %g", a);
      out += buf;
    }
    if (op.fKind == OpKind::kShow) {
      out += " \"" + EncodeUTF8(DecodeUTF16(op.fText)) + "\"";
      for (const FontFace& face : op.fGlyphFaces)
        if (!SameFace(face, op.fState.fFontFace))
          out += " [" + face.fFamily + "]";  // a character drawn with a fallback face
    }
    if (op.fKind == OpKind::kSelectFont) out += " " + op.fState.fFontFamily;
    std::snprintf(buf, sizeof buf, "  @(%g,%g) rgb(%.3g,%.3g,%.3g) lw %g depth %d\n", op.fState.fOrigin.x,
                  op.fState.fOrigin.y, op.fState.fColor.red, op.fState.fColor.green, op.fState.fColor.blue,
                  op.fState.fLineWidth, op.fState.fDepth);
    out += buf;
  }
  return out;
}
