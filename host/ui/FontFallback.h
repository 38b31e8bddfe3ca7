// The faces the font manager looks in, in order, for a character that a display face has no glyph
// for. Decided by fontconfig's configuration, its font list and the environment's language (which
// fontconfig weighs above a request's own), so that the same machine draws the same picture
// headless and on screen.
#pragma once

#include <fontconfig/fontconfig.h>

#include <vector>

#include "ui/FontManager.h"

// A face of a fallback order and the characters fontconfig says it covers.
class FallbackFace {
 public:
  // pattern: a font pattern of fontconfig with its file, index, family and character set.
  explicit FallbackFace(const FcPattern* pattern);
  FallbackFace(const FallbackFace& other);
  FallbackFace& operator=(const FallbackFace& other);
  ~FallbackFace();

  const FontFace& Face() const { return fFace; }
  bool Covers(UTF32TextChar c) const;

 private:
  FontFace fFace;
  FcCharSet* fChars = nullptr;  // counted
};

// The fallback order of display (display itself not in it):
//   1. the faces of display's script in the other generic styles: the script is the kinsoku
//      script (Japanese, Korean, Simplified or Traditional Chinese) for whose language fontconfig's
//      configuration chooses display as its sans-serif, serif or monospace face; the faces it
//      chooses for that language in the other styles follow, at display's weight and slant (a
//      Korean serif face falls back to the Korean sans-serif, then monospace face);
//   2. every face fontconfig sorts for display's family, language, weight and slant, in its order.
// Scalable faces only, each once. Empty when fontconfig knows no such face.
std::vector<FallbackFace> FallbackOrder(FcConfig* config, const FontFace& display);
