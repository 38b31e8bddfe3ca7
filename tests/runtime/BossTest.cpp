// The object model: boss classes with inheritance, shared reference counting, factories of the
// registry and the account of live objects.
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "ISubject.h"
#include "InterfacePtr.h"
#include "KedAssert.h"
#include "runtime/Boss.h"
#include "runtime/ImplementationRegistry.h"

namespace {

// Three small implementations answer one C++ interface with 1, 2 and 3, so the number read back
// tells which of them a boss class has bound to an interface ID. The fixture installs their
// factories and adds a base class, a derived class and a class naming an implementation that it
// installs no factory for. The tests create bosses from these and check lookups, reference counts,
// the session's account and the recorded assertions; a boss that was made is given back with
// Release.
constexpr PMIID IID_ITESTA = 0x0F01;
constexpr PMIID IID_ITESTB = 0x0F02;
constexpr ImplementationID kTestAImpl = 0x0F11;
constexpr ImplementationID kTestBImpl = 0x0F12;
constexpr ImplementationID kTestB2Impl = 0x0F13;
constexpr ClassID kTestBaseBoss = 0x0F21;
constexpr ClassID kTestDerivedBoss = 0x0F22;
constexpr ClassID kTestBrokenBoss = 0x0F23;

class ITestA : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ITESTA;
  virtual int Value() const = 0;
};

class TestA : public CKedPart<ITestA> {
 public:
  using CKedPart::CKedPart;
  int Value() const override { return 1; }
};
class TestB : public CKedPart<ITestA> {
 public:
  using CKedPart::CKedPart;
  int Value() const override { return 2; }
};
class TestB2 : public CKedPart<ITestA> {
 public:
  using CKedPart::CKedPart;
  int Value() const override { return 3; }
};

class BossTest : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    auto& reg = session().Registry();
    reg.Install(HostFactory<TestA>(kTestAImpl));
    reg.Install(HostFactory<TestB>(kTestBImpl));
    reg.Install(HostFactory<TestB2>(kTestB2Impl));
    // kSubjectImpl gets no factory here, so it has to be in the session's registry already for
    // this class to be created.
    session().Classes().Add(BossClass{kTestBaseBoss, 0, "kTestBaseBoss",
                                      {{IID_ITESTA, kTestAImpl}, {IID_ITESTB, kTestBImpl}, {IID_ISUBJECT, kSubjectImpl}}});
    // Only IID_ITESTB is listed, so a derived boss answers 3 there instead of 2, while IID_ITESTA
    // still comes from the base class and answers 1.
    session().Classes().Add(BossClass{kTestDerivedBoss, kTestBaseBoss, "kTestDerivedBoss", {{IID_ITESTB, kTestB2Impl}}});
    session().Classes().Add(BossClass{kTestBrokenBoss, kTestBaseBoss, "kTestBrokenBoss", {{IID_ITESTB, 0x0FFF}}});
  }
};

// Answers 0 when the boss lacks the interface; no implementation here returns 0, so a failed
// lookup cannot pass for a value.
int ValueOf(IKedUnknown* boss, PMIID iid) {
  InterfacePtr<ITestA> p(boss, iid);
  return p ? p->Value() : 0;
}

TEST_F(BossTest, DerivedClassReplacesAndInheritsInterfaces) {
  Boss* base = Boss::Create(session(), kTestBaseBoss);
  Boss* derived = Boss::Create(session(), kTestDerivedBoss);
  ASSERT_TRUE(base && derived);
  EXPECT_EQ(ValueOf(base, IID_ITESTA), 1);
  EXPECT_EQ(ValueOf(base, IID_ITESTB), 2);
  EXPECT_EQ(ValueOf(derived, IID_ITESTA), 1);
  EXPECT_EQ(ValueOf(derived, IID_ITESTB), 3);
  EXPECT_EQ(derived->QueryInterface(0x0EEE), nullptr) << "an unknown interface answers nil";
  base->Release();
  derived->Release();
}

TEST_F(BossTest, ImplementationsShareOneCountAndFindTheirBoss) {
  Boss* boss = Boss::Create(session(), kTestBaseBoss);
  ASSERT_TRUE(boss);
  {
    InterfacePtr<ITestA> a(boss, IID_ITESTA);
    InterfacePtr<ISubject> s(a.get(), IID_ISUBJECT);  // from one implementation to another
    ASSERT_TRUE(s);
    // One reference from Create and one each for a and s.
    EXPECT_EQ(boss->GetRefCount(), 3);
    EXPECT_EQ(Boss::Of(s.get()), boss);
    InterfacePtr<IKedUnknown> root(a.get(), IID_IKEDUNKNOWN);
    EXPECT_EQ(root.get(), static_cast<IKedUnknown*>(boss));
    // The account counts a, s and root but not the reference from Create, whereas the boss's own
    // count is now one higher.
    EXPECT_EQ(session().Account().OutstandingReferences(), 3);
  }
  EXPECT_EQ(boss->GetRefCount(), 1);
  EXPECT_EQ(session().Account().OutstandingReferences(), 0);
  boss->Release();
  EXPECT_EQ(LeftBehind(), "");
}

TEST_F(BossTest, MissingImplementationIsReportedByIDAndNothingIsMade) {
  size_t before = session().Account().LiveBossCount();
  EXPECT_EQ(Boss::Create(session(), kTestBrokenBoss), nullptr);
  EXPECT_EQ(Boss::Create(session(), 0x0F99), nullptr);
  // Each failed Create leaves one message, in call order. IDs are printed without leading zeros,
  // so 0x0FFF is sought as "0xFFF".
  auto messages = AssertionMessages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_NE(messages[0].find("0xFFF"), std::string::npos) << messages[0];
  EXPECT_NE(messages[0].find("kTestBrokenBoss"), std::string::npos) << messages[0];
  EXPECT_NE(messages[1].find("0xF99"), std::string::npos) << messages[1];
  EXPECT_EQ(session().Account().LiveBossCount(), before);
}

TEST_F(BossTest, ASecondFactoryForOneIDIsRefused) {
  // SetUp already gave kTestAImpl to TestA. If this call replaced it, the value below would be 2.
  EXPECT_FALSE(session().Registry().Install(HostFactory<TestB>(kTestAImpl)));
  Boss* boss = Boss::Create(session(), kTestBaseBoss);
  EXPECT_EQ(ValueOf(boss, IID_ITESTA), 1) << "the first registration stays";
  boss->Release();
  ASSERT_EQ(AssertionMessages().size(), 1u);
}

TEST_F(BossTest, LeftBehindNamesTheBossStillAlive) {
  Boss* boss = Boss::Create(session(), kTestBaseBoss);
  boss->SetName("probe");
  // The one reference is Create's, so the report must be taken before Release.
  EXPECT_EQ(LeftBehind(), "kTestBaseBoss 'probe' (refs 1)");
  boss->Release();
}

TEST_F(BossTest, AssertionChannelRecordsAndGoesOn) {
  KedReportAssertion("first", "some/file", 12);
  KedReportAssertion("second", "other/file", 34);
  const auto& records = session().Assertions().Records();
  ASSERT_EQ(AssertionMessages(), (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(records.back().fFile, "other/file");
  EXPECT_EQ(records.back().fLine, 34);
}

}  // namespace
