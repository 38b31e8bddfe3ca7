// Character data of the built-in kinsoku sets.
//
// Sources: the W3C documents "Requirements for Japanese Text Layout" (JLREQ, its character
// classes cl-01 to cl-11 and its line-start, line-end, inseparability and hanging rules),
// "Requirements for Chinese Text Layout" (clreq, its basic and mainland-style levels) and
// "Requirements for Hangul Text Layout" (klreq). Beside each character stand its fullwidth or
// halfwidth forms (U+FF01–U+FF65) where text converted from the usual CJK encodings carries them,
// so that a set works on text whatever code page it came from.
#include "BuiltInKinsokuData.h"

namespace {

// ---- Japanese (JLREQ classes) ----
const std::u32string kJaOpeningBrackets =  // cl-01
    U"‘“(〔[{〈《「『【⦅〘〖«〝"
    U"（［｛｟｢";
const std::u32string kJaClosingBrackets =  // cl-02
    U"’”)〕]}〉》」』】⦆〙〗»〟"
    U"）］｝｠｣";
const std::u32string kJaHyphens = U"‐〜゠–～";                   // cl-03, with ～ (U+FF5E) beside 〜
const std::u32string kJaDividingPunctuation = U"!?‼⁇⁈⁉！？";  // cl-04
const std::u32string kJaColons = U":;：；";                      // cl-05 but the middle dot
const std::u32string kJaMiddleDots = U"・･";                      // cl-05's middle dot
const std::u32string kJaFullStops = U"。.．｡";                   // cl-06
const std::u32string kJaCommas = U"、,，､";                      // cl-07
const std::u32string kJaInseparable = U"—…‥〳〴〵―";            // cl-08, with ― (U+2015) beside —
const std::u32string kJaIterationMarks = U"ヽヾゝゞ々〻";       // cl-09
const std::u32string kJaProlongedSoundMarks = U"ーｰ";            // cl-10
const std::u32string kJaSmallKana =                               // cl-11
    U"ぁぃぅぇぉァィゥェォっゃゅょゎゕゖッャュョヮヵヶ"
    U"ㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
    U"ｧｨｩｪｫｬｭｮｯ";

// The hard set is JLREQ's full line-start rule; the soft one lets iteration marks, prolonged
// sound marks, small kana and middle dots start a line.
std::u32string JapaneseCannotBegin(bool hard) {
  std::u32string s = kJaClosingBrackets + kJaHyphens + kJaDividingPunctuation + kJaColons;
  if (hard) s += kJaMiddleDots;
  s += kJaFullStops + kJaCommas;
  if (hard) s += kJaIterationMarks + kJaProlongedSoundMarks + kJaSmallKana;
  return s;
}

// Only full stops and commas hang (burasage).
const std::u32string kJaHanging = U"、。，．､｡,.";

// ---- Korean (klreq) ----
const std::u32string kKoCannotBegin =
    U")]}’”〉》」』】〕）］｝»"  // closing brackets and quotation marks
    U".,。、．，"                // periods and commas
    U"?!？！"                    // question and exclamation marks
    U":;：；"                    // colons and semicolons
    U"·・"                       // middle dots
    U"-‐"                        // hyphens
    U"%°℃％";                   // signs that follow a number
const std::u32string kKoCannotEnd =
    U"([{‘“〈《「『【〔（［｛«"  // opening brackets and quotation marks
    U"₩￦$＄";                    // currency signs that precede a number
const std::u32string kKoHanging = U".,．，";
const std::u32string kKoInseparable = U"—…‥";

// ---- Chinese (clreq) ----
const std::u32string kZhStopsAndPauses = U"。．，、：；？！" U".,:;?!" U"｡､";
const std::u32string kZhClosing = U"”’）》〉」』】〕〗］｝〙)]}";
const std::u32string kZhConnectors = U"–～－";
const std::u32string kZhInterpuncts = U"·・‧";
const std::u32string kZhOpening = U"“‘（《〈「『【〔〖［｛〘([{";
const std::u32string kZhSolidi = U"/／";
const std::u32string kZhHanging = U"。，、．：；？！" U"｡､" U",.:;?!";
// ——, ⸺, …… and ⋯⋯ are single units.
const std::u32string kZhInseparable = U"—―⸺…⋯";

std::vector<BuiltInKinsokuSet> MakeSets() {
  std::vector<BuiltInKinsokuSet> sets;
  sets.push_back({"kHardKinsokuName", "Japanese Hard", "強い禁則",
                  {JapaneseCannotBegin(true), kJaOpeningBrackets, kJaHanging, kJaInseparable}});
  sets.push_back({"kSoftKinsokuName", "Japanese Soft", "弱い禁則",
                  {JapaneseCannotBegin(false), kJaOpeningBrackets, kJaHanging, kJaInseparable}});
  sets.push_back({"kKoreanKinsokuName", "Korean", "韓国語禁則",
                  {kKoCannotBegin, kKoCannotEnd, kKoHanging, kKoInseparable}});
  // Mainland practice: the basic level, and solidi cannot end a line.
  sets.push_back({"kSimpChineseKinsokuName", "Simplified Chinese", "簡体字中国語禁則",
                  {kZhStopsAndPauses + kZhClosing + kZhConnectors + kZhInterpuncts, kZhOpening + kZhSolidi,
                   kZhHanging, kZhInseparable}});
  // The basic level; Traditional Chinese centres its stops in the em square, same code points.
  sets.push_back({"kTradChineseKinsokuName", "Traditional Chinese", "繁体字中国語禁則",
                  {kZhStopsAndPauses + kZhClosing + kZhConnectors + kZhInterpuncts, kZhOpening, kZhHanging,
                   kZhInseparable}});
  return sets;
}

}  // namespace

const std::vector<BuiltInKinsokuSet>& BuiltInKinsokuSets() {
  static const std::vector<BuiltInKinsokuSet> sets = MakeSets();
  return sets;
}

const BuiltInKinsokuSet* FindBuiltInKinsokuSet(const std::string& nameKey) {
  for (const auto& s : BuiltInKinsokuSets())
    if (s.fNameKey == nameKey) return &s;
  return nullptr;
}
