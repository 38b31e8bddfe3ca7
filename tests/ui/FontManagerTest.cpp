// The host's font manager on the real session: families resolve to their own face of the CJK
// collection, missing families fall back to the default font, and glyph tests ask that face.
#include <gmock/gmock.h>

#include <cctype>

#include "HostFixture.h"
#include "IFontMgr.h"
#include "InterfacePtr.h"
#include "runtime/Settings.h"
#include "ui/FontManager.h"

namespace {

// The cast matters: std::tolower is undefined for negative values other than EOF, and a plain char
// holding a byte above 127 can be negative.
std::string Lower(std::string s) {
  for (char& ch : s) ch = char(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}

// These tests run against the fonts installed on the machine. They need the Noto Sans CJK
// collection, the Noto Serif CJK families and DejaVu Sans, with the face indexes listed in the
// cases.
class FontManagerTest : public HostFixture {
 protected:
  // A plain pointer that the caller does not release, unlike the results of the Query methods,
  // which the tests put into an InterfacePtr.
  IFontMgr* Mgr() { return session().GetApplicationBoss()->Get<IFontMgr>(); }

  // A function that returns a value cannot use ASSERT, so a failure is only recorded and the
  // caller goes on with a default face. A nil font is not passed to GetFontFace, as the && stops
  // before it.
  FontFace FaceOf(const KedString& family) {
    InterfacePtr<IKedFont> font(Mgr()->QueryFont(family));
    FontFace face;
    EXPECT_TRUE(font && GetFontFace(font, &face)) << family.GetUTF8();
    return face;
  }

  // The size goes into both scale entries of the matrix, with no skew or offset. The font is
  // released on return, which is fine because an instance does not depend on it.
  InterfacePtr<IFontInstance> InstanceOf(const KedString& family, PMReal size = 16) {
    InterfacePtr<IKedFont> font(Mgr()->QueryFont(family));
    PMMatrix m{size, 0, 0, size, 0, 0};
    return InterfacePtr<IFontInstance>(Mgr()->QueryFontInstance(font, m));
  }
};

TEST_F(FontManagerTest, IsOnTheApplicationBoss) {
  InterfacePtr<IFontMgr> mgr(session().GetApplicationBoss(), IID_IFONTMGR);
  ASSERT_TRUE(mgr);
  EXPECT_EQ(mgr->GetDefaultFontName(), KedString("Noto Sans CJK JP"));
}

TEST_F(FontManagerTest, EachCjkFamilyIsItsOwnFaceOfTheCollection) {
  struct Case {
    const char* fFamily;
    int32 fIndex;
  };
  const Case cases[] = {
      {"Noto Sans CJK JP", 0}, {"Noto Sans CJK KR", 1}, {"Noto Sans CJK SC", 2},
      {"Noto Sans CJK TC", 3}, {"noto sans cjk kr", 1},  // families compare without case
  };
  // Taken from the first case and compared with the later ones, so no path of the machine has to
  // be written into the test.
  std::string collection;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fFamily);
    InterfacePtr<IKedFont> font(Mgr()->QueryFont(c.fFamily));
    ASSERT_TRUE(font);
    FontFace face;
    ASSERT_TRUE(GetFontFace(font, &face));
    EXPECT_EQ(face.fIndex, c.fIndex);
    EXPECT_THAT(face.fFile, testing::EndsWith(".ttc"));
    if (collection.empty()) collection = face.fFile;
    EXPECT_EQ(face.fFile, collection) << "the four families are faces of one file";
    // The face reports the family in its own spelling, which differs from the request in the last
    // case. Both sides are lowered here, while the next line compares the font's name with the
    // face exactly.
    EXPECT_EQ(Lower(face.fFamily), Lower(c.fFamily));
    EXPECT_EQ(font->GetFamilyName().GetUTF8(), face.fFamily);
  }
}

TEST_F(FontManagerTest, MissingFamilyFallsBackToTheDefaultFont) {
  // An empty name counts as missing, and so does "Noto Sans CJK": the beginning of an installed
  // family's name is not a match.
  for (const char* family : {"No Such Family 12345", "", "Noto Sans CJK"}) {
    SCOPED_TRACE(family);
    InterfacePtr<IKedFont> font(Mgr()->QueryFont(family));
    ASSERT_TRUE(font);
    EXPECT_EQ(font->GetFamilyName(), KedString("Noto Sans CJK JP"));
    EXPECT_EQ(FaceOf(family).fIndex, 0);
  }
}

TEST_F(FontManagerTest, DefaultFontFollowsTheSetting) {
  // The setting is changed in the running session, and the name and the fallback must follow
  // without a new one. Index 2 below is the face of the new default, where the Japanese face would
  // give 0.
  session().Service<Settings>().SetString(Settings::kDefaultFontKey, "Noto Sans CJK SC");
  EXPECT_EQ(Mgr()->GetDefaultFontName(), KedString("Noto Sans CJK SC"));
  InterfacePtr<IKedFont> font(Mgr()->QueryFont("No Such Family 12345"));
  ASSERT_TRUE(font);
  EXPECT_EQ(font->GetFamilyName(), KedString("Noto Sans CJK SC"));
  EXPECT_EQ(FaceOf("No Such Family 12345").fIndex, 2);
}

TEST_F(FontManagerTest, DisplayFontSettingsNameInstalledFamilies) {
  struct Case {
    DisplayFontScript fScript;
    const char* fFamily;
    int32 fIndex;
  };
  const Case cases[] = {
      {DisplayFontScript::kKorean, "Noto Sans CJK KR", 1},
      {DisplayFontScript::kSimplifiedChinese, "Noto Sans CJK SC", 2},
      {DisplayFontScript::kTraditionalChinese, "Noto Sans CJK TC", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fFamily);
    KedString family = GetDisplayFontSetting(c.fScript);
    EXPECT_EQ(family, KedString(c.fFamily));
    auto* mgr = FontManager::Of(session());
    ASSERT_NE(mgr, nullptr);
    FontFace face;
    // FindFace reports whether the family is there. QueryFont would not do for this check, since
    // it answers a missing family with the default font.
    EXPECT_TRUE(mgr->FindFace(family.GetUTF8(), &face)) << "the default is installed";
    EXPECT_EQ(face.fIndex, c.fIndex);
  }
  // Any installed family can take the place of the Korean default; the getter returns the stored
  // name.
  session().Service<Settings>().SetString(Settings::kKoreanDisplayFontKey, "DejaVu Sans");
  EXPECT_EQ(GetDisplayFontSetting(DisplayFontScript::kKorean), KedString("DejaVu Sans"));
}

TEST_F(FontManagerTest, GlyphTestsAskTheFaceAndFontInstancesItsFallbackToo) {
  // Each flag says whether that kind of face has the character by itself. An instance is expected
  // to have it when either flag is set, because it may draw from another installed face.
  struct Case {
    UTF32TextChar fChar;
    bool fCjk;    // in every Noto Sans CJK face
    bool fLatin;  // in DejaVu Sans
  };
  const Case cases[] = {
      {U'A', true, true},           {U'\u3042', true, false},                                 // hiragana a
      {U'\u30AB', true, false},                                                               // katakana ka
      {U'\uAC00', true, false},                                                               // hangul ga
      {U'\u4E00', true, false},     {U'\u00A2', true, true},                                  // cent sign
      {U'\uFFE0', true, false},                                                               // fullwidth cent sign
      {U'\u00A3', true, true},      {U'\uFFE1', true, false},      {U'\u2053', false, true},  // swung dash
      {U'\U0002000B', true, false}, {U'\U00020000', false, false},  // no installed font has it
      {U'\uE000', false, false},                                    // private use
      {U'\0', false, false},
  };
  auto* mgr = FontManager::Of(session());
  ASSERT_NE(mgr, nullptr);
  for (const char* family :
       {"Noto Sans CJK JP", "Noto Sans CJK KR", "Noto Sans CJK SC", "Noto Sans CJK TC", "DejaVu Sans"}) {
    const bool latin = std::string(family) == "DejaVu Sans";
    InterfacePtr<IFontInstance> instance = InstanceOf(family);
    ASSERT_TRUE(instance);
    const FontFace face = FaceOf(family);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << family << " U+" << std::hex << uint32(c.fChar));
      // For U+3042 and DejaVu Sans the face alone says no and the instance says yes; U+2053 does
      // the same for the Noto faces. U+20000 is false for both, though U+2000B from the same block
      // is present.
      EXPECT_EQ(mgr->HasGlyph(face, c.fChar), latin ? c.fLatin : c.fCjk) << "the face alone";
      EXPECT_EQ(instance->HasGlyph(c.fChar), c.fCjk || c.fLatin ? kTrue : kFalse) << "some installed face";
    }
  }
}

TEST_F(FontManagerTest, AFaceFallsBackToItsScriptsOtherStylesThenToWhatFontconfigSorts) {
  auto* mgr = FontManager::Of(session());
  ASSERT_NE(mgr, nullptr);
  // The display face is the one asked for, and fDrawnBy is the family that should supply the
  // glyph. The cases go from the face itself, through the sans-serif face of the same script, to a
  // family of another kind.
  struct Case {
    const char* fDisplay;
    UTF32TextChar fChar;
    const char* fDrawnBy;  // nil: no installed face has the character
    int32 fIndex;
  };
  const Case cases[] = {
      {"Noto Sans CJK KR", U'\uAC00', "Noto Sans CJK KR", 1},   // its own
      {"Noto Serif CJK KR", U'\u9FEB', "Noto Sans CJK KR", 1},  // the sans-serif face of its script
      {"Noto Serif CJK TC", U'\u9FEB', "Noto Sans CJK TC", 3},
      {"Noto Serif CJK JP", U'\U00020024', "Noto Sans CJK JP", 0},
      {"Noto Sans CJK JP", U'\u2053', "DejaVu Sans", 0},  // no CJK face has it
      {"Noto Serif CJK KR", U'\u2053', "DejaVu Sans", 0},
      {"DejaVu Sans", U'\u4E00', "Noto Sans CJK JP", 0},  // fontconfig's order for it
      {"Noto Sans CJK JP", U'\U00020000', nullptr, 0},
      {"Noto Sans CJK JP", U'\uE000', nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fDisplay << " U+" << std::hex << uint32(c.fChar));
    const FontFace display = FaceOf(c.fDisplay);
    const FontFace* drawn = mgr->FindGlyphFace(display, c.fChar);
    // Compares only whether there is a face, and stops the test on a mismatch. After it, a nil
    // result is known to be the expected one and the case can end.
    ASSERT_EQ(drawn != nullptr, c.fDrawnBy != nullptr);
    if (!drawn) continue;
    EXPECT_EQ(drawn->fFamily, c.fDrawnBy);
    EXPECT_EQ(drawn->fIndex, c.fIndex);
    EXPECT_TRUE(mgr->HasGlyph(*drawn, c.fChar));
    // The pointers are compared, not the contents: a repeated question must return the very same
    // stored face.
    EXPECT_EQ(mgr->FindGlyphFace(display, c.fChar), drawn) << "the same answer from the cache";
  }
}

TEST_F(FontManagerTest, AFallbackIsTheSameInEverySession) {
  // Each session loads its own configuration: the order follows from the machine alone.
  const FontFace display = FaceOf("Noto Serif CJK SC");
  std::vector<std::string> first;
  for (UTF32TextChar c : {U'\u9FEB', U'\u2053', U'\u2045', U'\u2046', U'A'}) {
    const FontFace* drawn = FontManager::Of(session())->FindGlyphFace(display, c);
    ASSERT_TRUE(drawn);
    // File and index together identify a face across sessions; the family name alone would not
    // show that a different file was picked.
    first.push_back(drawn->fFile + "#" + std::to_string(drawn->fIndex));
  }
  // A second session beside the fixture's, with its own font manager. The display face found in
  // the first can be passed to it because it is a plain value.
  Session other(Session::Options{});
  std::vector<std::string> second;
  for (UTF32TextChar c : {U'\u9FEB', U'\u2053', U'\u2045', U'\u2046', U'A'}) {
    const FontFace* drawn = FontManager::Of(other)->FindGlyphFace(display, c);
    ASSERT_TRUE(drawn);
    second.push_back(drawn->fFile + "#" + std::to_string(drawn->fIndex));
  }
  EXPECT_EQ(first, second);
}

TEST_F(FontManagerTest, FontsAndInstancesAreCountedObjects) {
  // The counts below are relative to this one, as the session already has bosses of its own.
  const size_t before = session().Account().LiveBossCount();
  {
    InterfacePtr<IKedFont> a(Mgr()->QueryFont("Noto Sans CJK KR"));
    InterfacePtr<IKedFont> b(Mgr()->QueryFont("Noto Sans CJK KR"));
    ASSERT_TRUE(a && b);
    EXPECT_NE(Boss::Of(a), Boss::Of(b)) << "every query makes a font of its own";
    InterfacePtr<IKedFont> again(a, IID_IKEDFONT);
    // Asking a font for its own interface gives the same object with one more reference, which the
    // reset on the next line gives back.
    EXPECT_EQ(again.get(), a.get());
    again.reset();
    InterfacePtr<IFontInstance> instance(Mgr()->QueryFontInstance(a, PMMatrix{8, 0, 0, 8, 0, 0}));
    ASSERT_TRUE(instance);
    // Drops the last reference to the first font, so what remains is the second font and the
    // instance: the two extra bosses counted at the end of the block.
    a.reset();  // the instance stands on its own
    FontFace face;
    PMMatrix m;
    ASSERT_TRUE(GetFontInstanceFace(instance, &face, &m));
    EXPECT_EQ(face.fIndex, 1);
    EXPECT_EQ(m.a, 8);
    EXPECT_EQ(m.d, 8);
    EXPECT_EQ(instance->HasGlyph(U'\uAC00'), kTrue);
    EXPECT_EQ(session().Account().LiveBossCount(), before + 2);
  }
  // Leaving the block released the rest, so neither the queries nor the instance left a boss
  // behind.
  EXPECT_EQ(session().Account().LiveBossCount(), before);
}

TEST_F(FontManagerTest, NilOrForeignFontGivesNoInstance) {
  EXPECT_EQ(Mgr()->QueryFontInstance(nullptr, PMMatrix{}), nullptr);
  EXPECT_TRUE(AssertionMessages().empty());
  // A font that the host did not make. It lives on the stack, so its reference counting does
  // nothing, and its QueryInterface offers nothing to work with. It carries the name of an
  // installed family to show that the name alone is not enough.
  struct ForeignFont : IKedFont {
    IKedUnknown* QueryInterface(PMIID) const override { return nullptr; }
    void AddRef() const override {}
    void Release() const override {}
    KedString GetFamilyName() const override { return "Noto Sans CJK JP"; }
  } foreign;
  // Nil was turned down silently above; a foreign font is turned down too, but with one assertion
  // message.
  EXPECT_EQ(Mgr()->QueryFontInstance(&foreign, PMMatrix{}), nullptr);
  EXPECT_EQ(AssertionMessages().size(), 1u);
  FontFace face;
  EXPECT_FALSE(GetFontFace(&foreign, &face));
  EXPECT_FALSE(GetFontFace(nullptr, &face));
}

}  // namespace
