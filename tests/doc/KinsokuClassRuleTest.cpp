// The host's copy of the editor's insertion rule gives the set manager's answer for every
// character of the BMP, and for characters above it at a stride through every plane: what the set
// manager accepts, the rule accepts, and what it refuses (code 4), the rule refuses.
#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "doc/KinsokuClassRule.h"

namespace {

class KinsokuClassRuleTest : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    ASSERT_NE(AddUserSet("Empty", {}), UID(0));
    ASSERT_NE(MakeSetManagerDialog(), nullptr);
  }
  // Empties the working copy again: the stored set has no characters.
  void Reload() { ASSERT_TRUE(SetManager()->LoadSet(KedString("Empty"), kFalse)); }
};

TEST_F(KinsokuClassRuleTest, AgreesWithTheSetManagerOnEveryCharacter) {
  std::vector<char32_t> refused;
  WideString accepted;
  auto insertAccepted = [&] {
    Reload();
    // One insertion tests each of its characters and appends all of them or none.
    EXPECT_EQ(SetManager()->InsertChars(accepted, kFalse), 1)
        << "the set manager refuses one of U+" << std::hex << unsigned(accepted.GetChar(0)) << " to U+"
        << unsigned(accepted.GetChar(accepted.CharCount() - 1));
    accepted.Clear();
  };
  std::vector<char32_t> characters;
  for (char32_t c = 0; c <= 0xFFFF; ++c) characters.push_back(c);
  for (char32_t c = 0x10000; c <= 0x10FFFF; c += 0xFF) characters.push_back(c);
  characters.push_back(0x10FFFF);
  for (char32_t c : characters) {
    if (KinsokuClassRule::Accepts(c)) {
      accepted.Append(c);
      if (accepted.CharCount() == 1024) insertAccepted();
    } else {
      refused.push_back(c);
    }
  }
  if (!accepted.IsEmpty()) insertAccepted();
  ASSERT_GT(refused.size(), size_t(4096));
  for (char32_t c : refused) {
    Reload();
    Answers().QueueAnswer(1);  // the refusal's information alert
    EXPECT_EQ(SetManager()->InsertChars(WideString(std::u32string(1, c)), kFalse), 4)
        << "U+" << std::hex << unsigned(c) << ": " << KinsokuClassRule::Describe(KinsokuClassRule::Check(c));
  }
  EXPECT_EQ(Answers().Pending(), size_t(0));
}

TEST_F(KinsokuClassRuleTest, NamesWhyACharacterIsRefused) {
  using R = KinsokuClassRule::Refusal;
  const std::pair<char32_t, R> cases[] = {
      {U'a', R::kNone},         {0x0000, R::kNul},        {0x20000, R::kAboveBMP},  {0x0001, R::kControl},
      {0x001F, R::kControl},    {0x0009, R::kWhiteSpace}, {0x000A, R::kWhiteSpace}, {0x3000, R::kWhiteSpace},
      {0x0085, R::kWhiteSpace}, {0x001A, R::kReserved},   {0x0003, R::kNone},       {0x007F, R::kNone},
      {0xD800, R::kNone},
  };
  for (const auto& [c, refusal] : cases) EXPECT_EQ(KinsokuClassRule::Check(c), refusal) << std::hex << unsigned(c);
}

}  // namespace
