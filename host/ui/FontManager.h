// The host's font manager (IFontMgr on the application boss): fonts by family through fontconfig,
// glyph tests through FreeType on the exact face that fontconfig names, and a fallback to other
// installed faces (FontFallback) for the characters a font's own face lacks, so that headless and
// desktop drawings agree on which characters a font can show and with which face.
//
// Fonts and font instances are bosses (kFontBoss, kFontInstanceBoss) made anew for every query;
// only fontconfig's answers, the FreeType faces, the fallback orders and the face found for each
// font face and character are cached, in the manager, for the session.
#pragma once

#include <memory>
#include <string>

#include "IFontMgr.h"

class Session;

// Where a font made by the host's font manager comes from.
struct FontFace {
  std::string fFamily;  // the family the font answers (fontconfig's spelling)
  std::string fFile;    // the font file; empty when fontconfig knows no font at all
  int32 fIndex = 0;     // the face in that file: a collection holds several (Noto Sans CJK JP/KR/SC/TC)
};

// Whether a and b are the same face of the same file (whichever of its family names they carry).
inline bool SameFace(const FontFace& a, const FontFace& b) {
  return a.fFile == b.fFile && a.fIndex == b.fIndex;
}

// The face of a font made by the host's font manager; false (face untouched) for nil or a font
// the host did not make. For ports, which must draw with exactly the face the glyph tests used.
bool GetFontFace(const IKedFont* font, FontFace* face);
// The face and scaling matrix of a font instance made by the host's font manager; false otherwise.
bool GetFontInstanceFace(const IFontInstance* instance, FontFace* face, PMMatrix* matrix = nullptr);
// The face that draws c in a font made by the host's font manager: the font's own face when it has
// a glyph for c, else the face FontManager::FindGlyphFace falls back to, else (no installed face
// has c) the font's own face, which draws its missing glyph. Nil for nil or a font the host did
// not make; valid while the font lives. For ports, which must draw each character with the face
// the glyph test found.
const FontFace* GetGlyphFace(const IKedFont* font, UTF32TextChar c);

class FontManager : public CKedPart<IFontMgr> {
 public:
  explicit FontManager(IKedUnknown* owner);
  ~FontManager() override;

  // The Settings' default font (kDefaultFontKey).
  KedString GetDefaultFontName() const override;
  // The font of exactly family (compared without case against every family name of fontconfig's
  // best match); otherwise the default font; otherwise whatever fontconfig matches for the
  // default name. Nil only when fontconfig knows no font at all. Counted.
  IKedFont* QueryFont(const KedString& family) const override;
  // Counted; nil for a nil font or one the host did not make. Its glyph test answers yes where
  // FindGlyphFace finds a face.
  IFontInstance* QueryFontInstance(IKedFont* font, const PMMatrix& matrix) const override;

  // The face fontconfig has for exactly family; false when that family is not installed.
  bool FindFace(const std::string& family, FontFace* face) const;
  // Whether the face maps c to a glyph (FreeType's character map); false when it cannot be opened.
  bool HasGlyph(const FontFace& face, UTF32TextChar c) const;
  // The face that shows c for a font of face: face itself when it has a glyph for c, else the
  // first face of its fallback order (FallbackOrder) that covers c; nil when no installed face has
  // c. The order is made on the first character face lacks; the faces and each answer are kept
  // for the session.
  const FontFace* FindGlyphFace(const FontFace& face, UTF32TextChar c) const;

  // The manager on the session's application boss; nil when none is installed.
  static FontManager* Of(Session& session);

 private:
  // fontconfig's best match for family, exact or not; false when none.
  bool Match(const std::string& family, FontFace* face, bool* exact) const;
  IKedFont* MakeFont(const FontFace& face) const;

  struct Caches;
  std::unique_ptr<Caches> fCaches;
};
