// The attribute scan of a root record: the checker sees a kinsoku-set attribute per run, and
// option 1 asks for the recomposition of the stories that match.
#include <gtest/gtest.h>

#include "TextModelTest.h"

namespace {

// Matches attributes naming one set; remembers what it was shown.
class NamesSet : public AttributeChecker {
 public:
  NamesSet(UID set, int16 option) : AttributeChecker(option), fSet(set) {}
  bool16 Check(IKedUnknown* attribute) override {
    InterfacePtr<IUIDData> data(attribute, IID_IUIDDATA);
    // UID(-1) marks an attribute without the UID interface, so in fSeen it stands apart from one
    // that is there but names no set, whose UID is 0.
    fSeen.push_back(data ? data->GetUID() : UID(-1));
    return data && data->GetUID() == fSet;
  }
  UID fSet;
  std::vector<UID> fSeen;
};

class AttributeScanTest : public TextModelTest {
 protected:
  // The answer is -1 when the root record has no scan interface. A count cannot be -1, so that
  // failure is not taken for a scan without matches.
  int32 Scan(AttributeChecker& checker, int32 limit = 0) {
    InterfacePtr<IAttributeScan> scan(
        static_cast<IAttributeScan*>(DB().Instantiate(DB().GetRootUID(), IID_IATTRIBUTESCAN)));
    return scan ? scan->ScanAttributes(&checker, limit) : -1;
  }
  int32 Requests(int32 story) { return Doc().Story(story)->RecomposeRequests(); }
};

TEST_F(AttributeScanTest, EveryRunThatNamesASetIsShownOnce) {
  UID mine = TableUID("Mine"), simp = TableUID("kSimpChineseKinsokuName");
  // One of the two matches counted below is this new run; the other was in the fixture's document
  // before.
  SetRunSet(0, 6, 8, simp);
  NamesSet checker(simp, 0);
  EXPECT_EQ(Scan(checker), 2);
  // Comparing vectors checks the order in which the attributes are shown as well as their number.
  EXPECT_EQ(checker.fSeen, (std::vector<UID>{mine, simp, simp})) << "runs of no set carry no attribute";
  EXPECT_EQ(Requests(0), 0) << "option 0 only counts";
  EXPECT_FALSE(Doc().Story(1)->NeedsRecompose());
}

TEST_F(AttributeScanTest, OptionOneMarksTheMatchingStoriesForRecomposition) {
  SetRunSet(0, 6, 8, TableUID("Second"));
  SetRunSet(1, 0, 2, TableUID("Second"));
  struct Case {
    const char* set;
    int32 matches;
    int32 requests0, requests1;
  };
  // The request counts are running totals, since nothing clears them between rows: "Mine" brings
  // story 0 to 1, "Second" adds one to both stories (2 and 1), and the hard set matches nothing
  // and leaves them there.
  const Case cases[] = {{"Mine", 1, 1, 0}, {"Second", 2, 2, 1}, {"kHardKinsokuName", 0, 2, 1}};
  for (const Case& c : cases) {
    NamesSet checker(TableUID(c.set), 1);
    EXPECT_EQ(Scan(checker), c.matches) << c.set;
    EXPECT_EQ(Requests(0), c.requests0) << c.set;
    EXPECT_EQ(Requests(1), c.requests1) << c.set;
  }
  EXPECT_TRUE(Doc().Story(0)->NeedsRecompose());
  Doc().Story(0)->ClearRecompose();
  EXPECT_FALSE(Doc().Story(0)->NeedsRecompose());
  // The two steps are the two SetRunSet calls; the three scans with option 1 add none.
  EXPECT_EQ(UndoDepth(), 2) << "a scan changes no record";
}

TEST_F(AttributeScanTest, TheLimitStopsTheScan) {
  UID second = TableUID("Second");
  SetRunSet(0, 0, 2, second);
  SetRunSet(0, 6, 8, second);
  SetRunSet(1, 0, 2, second);
  // Limit 0 means no limit and finds all three runs. A limit above the number of matches, such as
  // 5, gives the same 3.
  for (auto [limit, matches] : {std::pair{0, 3}, std::pair{1, 1}, std::pair{2, 2}, std::pair{5, 3}}) {
    NamesSet checker(second, 0);
    EXPECT_EQ(Scan(checker, limit), matches) << "limit " << limit;
  }
}

TEST_F(AttributeScanTest, TheDefaultsHaveNoTextToScan) {
  // Scan asks DB() for the root record at each call, so after the close it works on the defaults.
  CloseDocument();
  NamesSet checker(TableUID("kHardKinsokuName"), 1);
  EXPECT_EQ(Scan(checker), 0);
  EXPECT_TRUE(checker.fSeen.empty());
  InterfacePtr<IAttributeScan> scan(
      static_cast<IAttributeScan*>(DB().Instantiate(DB().GetRootUID(), IID_IATTRIBUTESCAN)));
  ASSERT_TRUE(scan);
  EXPECT_EQ(scan->ScanAttributes(nullptr, 0), 0);
}

}  // namespace
