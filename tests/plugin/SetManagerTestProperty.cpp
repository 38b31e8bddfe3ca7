// Insertion against the plain rules: on random classes (duplicates as loaded from the host,
// characters above U+FFFF, lone surrogate values, line ends, blanks, control characters) and random
// inputs, InsertChars answers what a plain reading of the rules answers and leaves the same class,
// also after removals and reloads have changed the class in between.
#include <random>

#include "SetManagerTest.h"
#include "UtilsBoss.h"

namespace {

// The plain rules: each character of input in turn (a repeat within the input, then what may not
// enter a class, then a character the class holds), the class read whole every time.
int32 ReferenceInsert(std::u32string* cls, const std::u32string& input) {
  std::u32string seen;
  for (char32_t c : input) {
    if (seen.find(c) != std::u32string::npos) return 8;
    seen.push_back(c);
    if (c == 0 || c > 0xFFFF) return 4;
    if (c < 0x20 && !TextChar::IsVornSpecificChar(c)) return 4;
    if (UnicodeClass::IsWhiteSpace(c)) return 4;
    if (c == 0x1A) return 4;
    if (cls && cls->find(c) != std::u32string::npos) return 8;
  }
  if (cls) *cls += input;
  return 1;
}

// A removal of the cells start to end - 1.
int32 ReferenceRemove(std::u32string* cls, int32 start, int32 end) {
  if (!cls || start < 0 || start >= int32(cls->size()) || end <= start) return 0;
  cls->erase(size_t(start), size_t(end - start));
  return 1;
}

// Characters drawn from a small pool, so that classes and inputs meet often.
class RandomChars {
 public:
  explicit RandomChars(uint32_t seed) : fEngine(seed) {}
  char32_t Char() {
    static const char32_t kPool[] = {U'a',
                                     U'b',
                                     U'c',
                                     U'x',
                                     U'、',
                                     U'。',
                                     U'「',
                                     U'」',
                                     U'ー',
                                     U'\u4E00',
                                     U'\u4E01',
                                     U'\u00A2',
                                     U' ',
                                     U'\u3000',
                                     U'\u00A0',
                                     U'\t',
                                     U'\n',
                                     U'\r',
                                     U'\u0085',
                                     U'\u2028',
                                     U'\u2029',
                                     U'\u0003',
                                     U'\u0018',
                                     U'\u0001',
                                     U'\u001A',
                                     U'\u001F',
                                     U'\0',
                                     U'\U00020000',
                                     U'\U0002000B',
                                     U'\U0001F600',
                                     char32_t(0xD800),
                                     char32_t(0xDFFF)};
    return kPool[Below(std::size(kPool))];
  }
  std::u32string Text(size_t maxLength) {
    std::u32string out(Below(maxLength + 1), U'\0');
    for (char32_t& c : out) c = Char();
    return out;
  }
  size_t Below(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(fEngine); }

 private:
  std::mt19937 fEngine;
};

class SetManagerPropertyTest : public SetManagerTest {};

TEST_F(SetManagerPropertyTest, InsertionAnswersAsThePlainRules) {
  constexpr int kSets = 40;
  constexpr int kSteps = 60;
  for (int round = 0; round < kSets; ++round) {
    SCOPED_TRACE(testing::Message() << "set " << round);
    RandomChars random(uint32_t(1000 + round));
    std::array<std::u32string, 4> loaded;
    for (std::u32string& cls : loaded) cls = random.Text(30);
    const std::string name = "Random " + std::to_string(round);
    ASSERT_NE(AddUserSet(name, loaded), UID(0));
    Load(name);
    std::array<std::u32string, 4> expected = loaded;

    for (int step = 0; step < kSteps; ++step) {
      SCOPED_TRACE(testing::Message() << "step " << step);
      const int32 cls = M()->GetCurrentClass();
      std::u32string* target = cls >= 0 && cls < 4 ? &expected[size_t(cls)] : nullptr;
      const size_t what = random.Below(10);
      if (what < 6) {
        const std::u32string input = random.Text(4);
        const int32 answer = ReferenceInsert(target, input);
        ASSERT_EQ(M()->InsertChars(W(input), random.Below(2) ? kTrue : kFalse), answer)
            << "inserting " << W(input).GetUTF8();
      } else if (what < 8 && target) {
        const int32 start = int32(random.Below(target->size() + 2)) - 1;
        const int32 end = start + int32(random.Below(4));
        SetRange(cls, start, end);
        ASSERT_EQ(M()->RemoveChars(kFalse, kTrue), ReferenceRemove(target, start, end))
            << "removing " << start << " to " << end;
      } else if (what < 9) {
        // Now and then a class outside the four, which holds nothing and accepts anything allowed.
        M()->SetCurrentClass(random.Below(8) == 0 ? 5 : int32(random.Below(4)), kTrue);
      } else {
        Load(name);
        expected = loaded;
      }
      for (int32 k = 0; k < 4; ++k) ASSERT_EQ(ClassChars(k), expected[size_t(k)]) << "class " << k;
    }
  }
}

}  // namespace
