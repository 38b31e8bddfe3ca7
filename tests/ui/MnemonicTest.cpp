// Mnemonic markers in labels: the label as read without a face, and the key it names.
#include <gtest/gtest.h>

#include "ui/Mnemonic.h"

namespace {

TEST(MnemonicTest, TheMarkerNamesTheKeyAndIsLeftOutWhenRead) {
  struct Case {
    const char* fLabel;
    const char* fRead;
    const char* fMnemonic;
  } cases[] = {
      {"&New...", "New...", "N"},
      {"Re&move", "Remove", "m"},
      {"新規(&N)...", "新規...", "N"},  // the CJK form goes as a whole
      {"새로 만들기(&N)...", "새로 만들기...", "N"},
      {"Open (&O)", "Open", "O"},  // with the spaces before it
      {"(&Note)", "(Note)", "N"},  // a parenthesis that is not the CJK form
      {"R&&D", "R&D", ""},         // a literal ampersand
      {"R&&D &Tools", "R&D Tools", "T"},
      {"&Yes &No", "Yes No", "Y"},  // the first marker is the mnemonic
      {"Save &", "Save ", ""},      // a trailing marker names nothing
      {"&漢字", "漢字", "漢"},      // the key may be any character
      {"Plain", "Plain", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fLabel);
    EXPECT_EQ(Mnemonic::Strip(c.fLabel), c.fRead);
    EXPECT_EQ(Mnemonic::Of(c.fLabel), c.fMnemonic);
  }
}

}  // namespace
