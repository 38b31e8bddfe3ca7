/*
 * Asks fontconfig for faces and joins its answers into one list without repeats. FallbackOrder
 * finds the display face in fontconfig's list, tries languages until one chooses that face for a
 * generic style, then appends a full sort. Each FallbackFace keeps its own reference to a
 * character set, so the patterns it came from can be destroyed at once.
 */
#include "ui/FontFallback.h"

#include <iterator>
#include <string>

namespace {

// The languages of the kinsoku scripts, in the order a face is looked for among them.
const char* const kLanguages[] = {"ja", "ko", "zh-cn", "zh-tw"};
// Generic styles, in the order they follow the display face's own: the sans-serif faces are the
// most complete of a script.
const char* const kGenerics[] = {"sans-serif", "monospace", "serif"};
constexpr int kGenericCount = int(std::size(kGenerics));

// The text belongs to the pattern, so it must be copied before the pattern is destroyed. A missing
// value gives an empty string.
const char* StringOf(const FcPattern* pattern, const char* object) {
  FcChar8* s = nullptr;
  return FcPatternGetString(pattern, object, 0, &s) == FcResultMatch ? reinterpret_cast<const char*>(s) : "";
}

FontFace FaceOf(const FcPattern* pattern) {
  FontFace face;
  face.fFile = StringOf(pattern, FC_FILE);
  face.fFamily = StringOf(pattern, FC_FAMILY);
  int index = 0;
  if (FcPatternGetInteger(pattern, FC_INDEX, 0, &index) == FcResultMatch) face.fIndex = index;
  return face;
}

// fontconfig's own pattern of the face, from its font list; nil when it has none.
const FcPattern* ListedPattern(FcConfig* config, const FontFace& face) {
  // The pattern returned belongs to the configuration and must not be destroyed by the caller.
  for (FcSetName set : {FcSetSystem, FcSetApplication}) {
    const FcFontSet* fonts = FcConfigGetFonts(config, set);
    for (int i = 0; fonts && i < fonts->nfont; ++i)
      if (SameFace(FaceOf(fonts->fonts[i]), face)) return fonts->fonts[i];
  }
  return nullptr;
}

// A request for family in language (none when empty) at the weight, slant and width of like,
// with the configuration's substitutions made. The caller destroys it.
FcPattern* Request(FcConfig* config, const std::string& family, const char* language, const FcPattern* like) {
  FcPattern* request = FcPatternCreate();
  FcPatternAddString(request, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  if (*language) FcPatternAddString(request, FC_LANG, reinterpret_cast<const FcChar8*>(language));
  // Set before FcDefaultSubstitute, which fills in defaults for what is missing; a bold face would
  // otherwise get fallbacks of default weight.
  for (const char* object : {FC_WEIGHT, FC_SLANT, FC_WIDTH}) {
    FcValue value;
    if (FcPatternGet(like, object, 0, &value) == FcResultMatch) FcPatternAdd(request, object, value, FcFalse);
  }
  FcConfigSubstitute(config, request, FcMatchPattern);
  FcDefaultSubstitute(request);
  return request;
}

// A pattern that does not say counts as not scalable.
bool IsScalable(const FcPattern* pattern) {
  FcBool scalable = FcFalse;
  return FcPatternGetBool(pattern, FC_SCALABLE, 0, &scalable) == FcResultMatch && scalable;
}

}  // namespace

FallbackFace::FallbackFace(const FcPattern* pattern) : fFace(FaceOf(pattern)) {
  FcCharSet* chars = nullptr;
  // FcCharSetCopy adds a reference to the pattern's set; without it fChars would dangle once the
  // pattern is gone.
  if (FcPatternGetCharSet(pattern, FC_CHARSET, 0, &chars) == FcResultMatch) fChars = FcCharSetCopy(chars);
}

FallbackFace::FallbackFace(const FallbackFace& other)
    : fFace(other.fFace), fChars(other.fChars ? FcCharSetCopy(other.fChars) : nullptr) {}

FallbackFace& FallbackFace::operator=(const FallbackFace& other) {
  if (this != &other) {
    // The new reference is taken before the old one is dropped, as both objects may share one set.
    FcCharSet* chars = other.fChars ? FcCharSetCopy(other.fChars) : nullptr;
    if (fChars) FcCharSetDestroy(fChars);
    fChars = chars;
    fFace = other.fFace;
  }
  return *this;
}

FallbackFace::~FallbackFace() {
  if (fChars) FcCharSetDestroy(fChars);
}

bool FallbackFace::Covers(UTF32TextChar c) const {
  // A face without a character set covers nothing.
  return fChars && FcCharSetHasChar(fChars, FcChar32(c));
}

std::vector<FallbackFace> FallbackOrder(FcConfig* config, const FontFace& display) {
  std::vector<FallbackFace> order;
  const FcPattern* own = config ? ListedPattern(config, display) : nullptr;
  if (!own) return order;
  // The first occurrence keeps its place, so the order of the calls is the order of preference.
  // The pattern is only borrowed.
  auto add = [&](const FcPattern* pattern) {
    if (!pattern || !IsScalable(pattern)) return;
    const FontFace face = FaceOf(pattern);
    if (face.fFile.empty() || SameFace(face, display)) return;
    for (const FallbackFace& f : order)
      if (SameFace(f.Face(), face)) return;
    order.emplace_back(pattern);
  };

  const char* language = "";
  for (const char* lang : kLanguages) {
    // All styles are matched before any is added, because only then is it known whether this
    // language is the display face's. For the Korean serif face, "ja" chooses other faces and is
    // discarded; "ko" matches at g = 2, and its sans-serif and monospace faces are added while add
    // skips the serif one.
    FcPattern* chosen[kGenericCount] = {};
    int ownStyle = -1;
    for (int g = 0; g < kGenericCount; ++g) {
      FcPattern* request = Request(config, kGenerics[g], lang, own);
      FcResult result = FcResultNoMatch;
      chosen[g] = FcFontMatch(config, request, &result);
      FcPatternDestroy(request);
      if (chosen[g] && ownStyle < 0 && SameFace(FaceOf(chosen[g]), display)) ownStyle = g;
    }
    if (ownStyle >= 0) {
      language = lang;
      for (FcPattern* pattern : chosen) add(pattern);
    }
    // The matches are owned here and freed whether or not the language fitted, so this must
    // precede the break.
    for (FcPattern* pattern : chosen)
      if (pattern) FcPatternDestroy(pattern);
    if (ownStyle >= 0) break;
  }

  // language is still empty when no script chose the display face, and the request then names
  // none.
  FcPattern* request = Request(config, display.fFamily, language, own);
  FcResult result = FcResultNoMatch;
  // FcFalse turns trimming off, so faces that add no new characters stay in the list; add drops
  // those already taken above.
  if (FcFontSet* sorted = FcFontSort(config, request, FcFalse, nullptr, &result)) {
    for (int i = 0; i < sorted->nfont; ++i) add(sorted->fonts[i]);
    FcFontSetDestroy(sorted);
  }
  FcPatternDestroy(request);
  return order;
}
