#include "FontManager.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <unordered_map>
#include <utility>

#include "KedAssert.h"
#include "runtime/Boss.h"
#include "runtime/Session.h"
#include "runtime/Settings.h"
#include "ui/FontFallback.h"

namespace {

// A font made by the manager: nothing but the face it stands for.
class KedFont : public CKedPart<IKedFont> {
 public:
  using CKedPart::CKedPart;
  KedString GetFamilyName() const override { return KedString(fFace.fFamily); }
  FontFace fFace;
};

// A font at one size; the glyph test does not depend on the size, but ports read the matrix.
class FontInstance : public CKedPart<IFontInstance> {
 public:
  using CKedPart::CKedPart;
  bool16 HasGlyph(UTF32TextChar c) const override {
    FontManager* mgr = FontManager::Of(Boss::Of(this)->GetSession());
    return mgr && mgr->FindGlyphFace(fFace, c) ? kTrue : kFalse;
  }
  FontFace fFace;
  PMMatrix fMatrix;
};

std::string Lower(std::string s) {
  for (char& ch : s)
    if (ch >= 'A' && ch <= 'Z') ch = char(ch - 'A' + 'a');
  return s;
}

}  // namespace

struct FontManagerMatch {
  bool fFound = false;
  bool fExact = false;
  FontFace fFace;
};

// What a face falls back to: its order, made when first needed, and the face chosen for each
// character asked about (an index into the order, kOwnFace or kNoFace).
struct FontManagerFallback {
  static constexpr int32 kOwnFace = -1, kNoFace = -2;
  FontFace fFace;
  bool fOrdered = false;
  std::vector<FallbackFace> fOrder;
  std::unordered_map<UTF32TextChar, int32> fChosen;
};

struct FontManager::Caches {
  std::map<std::string, FontManagerMatch> fMatches;  // by family, lower case
  // The session's own fontconfig configuration: fontconfig's process-wide one is never freed,
  // which leak checkers rightly report; 5 ms to load on the first query of a session.
  FcConfig* fConfig = nullptr;
  bool fConfigFailed = false;
  FT_Library fLibrary = nullptr;
  bool fLibraryFailed = false;
  std::map<std::pair<std::string, int32>, FT_Face> fFaces;  // nil: the face could not be opened
  std::map<std::pair<std::string, int32>, FontManagerFallback> fFallbacks;
  FontManagerFallback* fLastFallback = nullptr;  // the one asked about last

  // Nil when fontconfig cannot be started (reported once).
  FcConfig* Config() {
    if (!fConfig && !fConfigFailed) {
      fConfig = FcInitLoadConfigAndFonts();
      fConfigFailed = !fConfig;
      if (!fConfig) KedReportAssertion("fontconfig could not be started", "host/ui/FontManager", __LINE__);
    }
    return fConfig;
  }

  ~Caches() {
    fFallbacks.clear();  // their character sets before the configuration
    for (auto& [key, face] : fFaces)
      if (face) FT_Done_Face(face);
    if (fLibrary) FT_Done_FreeType(fLibrary);
    if (fConfig) FcConfigDestroy(fConfig);
  }
};

bool GetFontFace(const IKedFont* font, FontFace* face) {
  const auto* f = dynamic_cast<const KedFont*>(font);
  if (!f) return false;
  if (face) *face = f->fFace;
  return true;
}

bool GetFontInstanceFace(const IFontInstance* instance, FontFace* face, PMMatrix* matrix) {
  const auto* i = dynamic_cast<const FontInstance*>(instance);
  if (!i) return false;
  if (face) *face = i->fFace;
  if (matrix) *matrix = i->fMatrix;
  return true;
}

const FontFace* GetGlyphFace(const IKedFont* font, UTF32TextChar c) {
  const auto* f = dynamic_cast<const KedFont*>(font);
  if (!f) return nullptr;
  FontManager* mgr = FontManager::Of(Boss::Of(f)->GetSession());
  const FontFace* drawn = mgr ? mgr->FindGlyphFace(f->fFace, c) : nullptr;
  return drawn ? drawn : &f->fFace;
}

// Nothing is opened here: the application boss is made with every session, most of which never
// draw. fontconfig and FreeType start on the first query.
FontManager::FontManager(IKedUnknown* owner) : CKedPart(owner), fCaches(std::make_unique<Caches>()) {}

FontManager::~FontManager() = default;

FontManager* FontManager::Of(Session& session) {
  Boss* app = session.GetApplicationBoss();
  return app ? dynamic_cast<FontManager*>(app->Peek(IID_IFONTMGR)) : nullptr;
}

KedString FontManager::GetDefaultFontName() const {
  return KedString(Boss::Of(this)->GetSession().Service<Settings>().GetString(Settings::kDefaultFontKey));
}

namespace {

// fontconfig's best match for family with the face it names, and whether it is that family.
FontManagerMatch MatchFamily(FcConfig* config, const std::string& family) {
  FontManagerMatch result;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult fcResult = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &fcResult);
  FcPatternDestroy(pattern);
  if (!match) return result;
  FcChar8* file = nullptr;
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
    result.fFound = true;
    result.fFace.fFile = reinterpret_cast<const char*>(file);
    int index = 0;
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) result.fFace.fIndex = index;
    // A face has several family names (localised ones too); the font is the family's only when
    // one of them is the name asked for. Substitution rules must not pass for the family.
    FcChar8* name = nullptr;
    for (int n = 0; FcPatternGetString(match, FC_FAMILY, n, &name) == FcResultMatch; ++n) {
      if (n == 0) result.fFace.fFamily = reinterpret_cast<const char*>(name);
      if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family.c_str())) == 0) {
        result.fExact = true;
        result.fFace.fFamily = reinterpret_cast<const char*>(name);
        break;
      }
    }
  }
  FcPatternDestroy(match);
  return result;
}

}  // namespace

bool FontManager::Match(const std::string& family, FontFace* face, bool* exact) const {
  Caches& caches = *fCaches;
  const std::string key = Lower(family);
  auto it = caches.fMatches.find(key);
  if (it == caches.fMatches.end()) {
    FcConfig* config = caches.Config();
    FontManagerMatch result = config ? MatchFamily(config, family) : FontManagerMatch();
    it = caches.fMatches.emplace(key, std::move(result)).first;
  }
  if (!it->second.fFound) return false;
  if (face) *face = it->second.fFace;
  if (exact) *exact = it->second.fExact;
  return true;
}

bool FontManager::FindFace(const std::string& family, FontFace* face) const {
  FontFace found;
  bool exact = false;
  if (family.empty() || !Match(family, &found, &exact) || !exact) return false;
  if (face) *face = found;
  return true;
}

IKedFont* FontManager::MakeFont(const FontFace& face) const {
  Boss* boss = Boss::Create(Boss::Of(this)->GetSession(), kFontBoss);
  auto* font = boss ? dynamic_cast<KedFont*>(boss->Peek(IID_IKEDFONT)) : nullptr;
  if (!font) {
    if (boss) boss->Release();
    return nullptr;
  }
  font->fFace = face;
  return font;  // the creator's reference, handed to the caller
}

IKedFont* FontManager::QueryFont(const KedString& family) const {
  FontFace face;
  if (FindFace(family.GetUTF8(), &face)) return MakeFont(face);
  bool exact = false;
  if (Match(GetDefaultFontName().GetUTF8(), &face, &exact)) return MakeFont(face);
  return nullptr;
}

IFontInstance* FontManager::QueryFontInstance(IKedFont* font, const PMMatrix& matrix) const {
  if (!font) return nullptr;
  FontFace face;
  if (!GetFontFace(font, &face)) {
    KedReportAssertion("font instance asked for a font the host's font manager did not make", "host/ui/FontManager",
                       __LINE__);
    return nullptr;
  }
  Boss* boss = Boss::Create(Boss::Of(this)->GetSession(), kFontInstanceBoss);
  auto* instance = boss ? dynamic_cast<FontInstance*>(boss->Peek(IID_IFONTINSTANCE)) : nullptr;
  if (!instance) {
    if (boss) boss->Release();
    return nullptr;
  }
  instance->fFace = face;
  instance->fMatrix = matrix;
  return instance;
}

bool FontManager::HasGlyph(const FontFace& face, UTF32TextChar c) const {
  if (face.fFile.empty() || c == 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
  Caches& caches = *fCaches;
  if (!caches.fLibrary) {
    if (caches.fLibraryFailed) return false;
    if (FT_Init_FreeType(&caches.fLibrary) != 0) {
      caches.fLibrary = nullptr;
      caches.fLibraryFailed = true;
      KedReportAssertion("FreeType could not be started", "host/ui/FontManager", __LINE__);
      return false;
    }
  }
  auto key = std::make_pair(face.fFile, face.fIndex);
  auto it = caches.fFaces.find(key);
  if (it == caches.fFaces.end()) {
    FT_Face ftFace = nullptr;
    if (FT_New_Face(caches.fLibrary, face.fFile.c_str(), face.fIndex, &ftFace) != 0) {
      ftFace = nullptr;
      KedReportAssertion(("font face cannot be opened: " + face.fFile).c_str(), "host/ui/FontManager", __LINE__);
    } else if (!ftFace->charmap || ftFace->charmap->encoding != FT_ENCODING_UNICODE) {
      // FreeType picks a Unicode map (the full UCS-4 one when present) by itself; older faces
      // may need asking.
      FT_Select_Charmap(ftFace, FT_ENCODING_UNICODE);
    }
    it = caches.fFaces.emplace(key, ftFace).first;
  }
  return it->second && FT_Get_Char_Index(it->second, FT_ULong(c)) != 0;
}

const FontFace* FontManager::FindGlyphFace(const FontFace& face, UTF32TextChar c) const {
  if (face.fFile.empty()) return nullptr;
  Caches& caches = *fCaches;
  // A table asks about one face cell after cell.
  if (!caches.fLastFallback || !SameFace(caches.fLastFallback->fFace, face)) {
    caches.fLastFallback = &caches.fFallbacks[std::make_pair(face.fFile, face.fIndex)];
    if (caches.fLastFallback->fFace.fFile.empty()) caches.fLastFallback->fFace = face;
  }
  FontManagerFallback& fallback = *caches.fLastFallback;
  auto [it, added] = fallback.fChosen.try_emplace(c, FontManagerFallback::kNoFace);
  if (added) {
    if (HasGlyph(face, c)) {
      it->second = FontManagerFallback::kOwnFace;
    } else {
      if (!fallback.fOrdered) {
        fallback.fOrder = FallbackOrder(caches.Config(), face);
        fallback.fOrdered = true;
      }
      for (size_t i = 0; i < fallback.fOrder.size() && it->second == FontManagerFallback::kNoFace; ++i)
        if (fallback.fOrder[i].Covers(c)) it->second = int32(i);
    }
  }
  if (it->second == FontManagerFallback::kNoFace) return nullptr;
  if (it->second == FontManagerFallback::kOwnFace) return &fallback.fFace;
  return &fallback.fOrder[size_t(it->second)].Face();
}

namespace {

HostRegistration gRegistration([](ClassTable& classes, ImplementationRegistry& registry) {
  registry.Install(HostFactory<FontManager>(kFontMgrImpl));
  registry.Install(HostFactory<KedFont>(kKedFontImpl));
  registry.Install(HostFactory<FontInstance>(kFontInstanceImpl));
  classes.Declare(kFontBoss, 0, "kFontBoss");
  classes.Extend(kFontBoss, IID_IKEDFONT, kKedFontImpl);
  classes.Declare(kFontInstanceBoss, 0, "kFontInstanceBoss");
  classes.Extend(kFontInstanceBoss, IID_IFONTINSTANCE, kFontInstanceImpl);
  classes.Extend(kApplicationBoss, IID_IFONTMGR, kFontMgrImpl);
});

}  // namespace
