// A widget's subject under disruptive observers: observers that detach themselves or others, or
// attach new ones, during a broadcast; nested broadcasts; protocols; an observer that drops the
// last reference of the subject's widget in the middle of a broadcast; a subject that goes while
// observers are still attached.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ISubject.h"
#include "UiTest.h"
#include "runtime/HexID.h"

namespace {

// Records what it hears into a shared log and runs a reaction on its first message.
class ScriptedObserver : public IObserver {
 public:
  ScriptedObserver(std::string name, std::vector<std::string>* log) : fName(std::move(name)), fLog(log) {}
  // The counting methods do nothing and no interface is offered: the fixture's fObservers owns
  // each observer, and the code under test can neither keep one alive nor delete it.
  IKedUnknown* QueryInterface(PMIID) const override { return nullptr; }
  void AddRef() const override {}
  void Release() const override {}
  void Update(ClassID change, ISubject*, PMIID, void*) override {
    // The message is logged before the reaction runs, so whatever the reaction triggers appears
    // after it in the log.
    fLog->push_back(fName + ":" + std::to_string(change));
    if (fReaction && !fReacted) {
      // Set before the call, because a reaction may broadcast to this same observer again. When a
      // answers 1 by broadcasting 9, its nested Update logs "a:9" and stops there. With the flag
      // set afterwards it would recurse without end.
      fReacted = true;
      fReaction();
    }
  }
  void AutoAttach() override {}
  void AutoDetach() override {}
  std::function<void()> fReaction;

 private:
  std::string fName;
  std::vector<std::string>* fLog;
  bool fReacted = false;
};

// Two interface IDs borrowed as labels. All the tests need is that they differ.
constexpr PMIID kProtocol = IID_IBUTTONSTATE;
constexpr PMIID kOtherProtocol = IID_ITEXTCONTROLDATA;

class SubjectTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Create() hands over a reference that TearDown releases. fSubject is only borrowed from the
    // widget and is valid no longer than the widget is.
    fWidget = Boss::Create(session(), kButtonWidgetBoss);
    ASSERT_NE(fWidget, nullptr);
    fSubject = fWidget->Get<ISubject>();
  }
  void TearDown() override {
    // fWidget is null if creation failed or if a test has already released the widget. The release
    // comes before the base teardown because the widget was made in that fixture's session.
    if (fWidget) fWidget->Release();
    UiTest::TearDown();
  }
  ScriptedObserver& Make(const std::string& name) {
    // Each observer has its own allocation, so the references returned earlier and the pointers
    // held by the subject stay valid when the vector grows.
    fObservers.push_back(std::make_unique<ScriptedObserver>(name, &fLog));
    return *fObservers.back();
  }
  std::vector<std::string> Broadcast(ClassID change) {
    // Clearing first makes the returned log cover this one broadcast, with any nested ones it sets
    // off.
    fLog.clear();
    fSubject->Change(change, kProtocol);
    return fLog;
  }
  using Log = std::vector<std::string>;

 public:  // the cases' reactions reach the subject
  Boss* fWidget = nullptr;
  ISubject* fSubject = nullptr;
  std::vector<std::unique_ptr<ScriptedObserver>> fObservers;
  Log fLog;
};

TEST_F(SubjectTest, ObserversHearTheirProtocolInAttachOrderAndOnlyOnce) {
  auto& a = Make("a");
  auto& b = Make("b");
  auto& other = Make("other");
  // b is attached before a, against the order in which they were made, so the expected "b:1",
  // "a:1" can only follow the order of attachment.
  fSubject->AttachObserver(&b, kProtocol);
  fSubject->AttachObserver(&a, kProtocol);
  fSubject->AttachObserver(&a, kProtocol);  // a second attach keeps one attachment
  fSubject->AttachObserver(&other, kOtherProtocol);
  EXPECT_EQ(Broadcast(1), (Log{"b:1", "a:1"}));
  EXPECT_TRUE(fSubject->IsAttached(&a, kProtocol));
  EXPECT_FALSE(fSubject->IsAttached(&a, kOtherProtocol));
  fSubject->DetachObserver(&a, kProtocol);
  EXPECT_FALSE(fSubject->IsAttached(&a, kProtocol));
  EXPECT_EQ(Broadcast(2), (Log{"b:2"}));
  // The tests detach what they attached, because a subject destroyed with observers left reports
  // it, and this one goes in TearDown.
  fSubject->DetachObserver(&b, kProtocol);
  fSubject->DetachObserver(&other, kOtherProtocol);
}

TEST_F(SubjectTest, DisruptiveObserversDuringABroadcast) {
  struct Case {
    const char* fName;
    // Sets up a, b and c (attached in this order) and a's or b's reaction.
    std::function<void(SubjectTest&, ScriptedObserver&, ScriptedObserver&, ScriptedObserver&, ScriptedObserver&)>
        fArrange;
    // fFirst is the log of the broadcast in which the reaction runs. fSecond is that of the next
    // one, which shows the attachments the reaction left behind.
    Log fFirst;
    Log fSecond;
  };
  const Case cases[] = {
      {"a detaches itself",
       [](SubjectTest& t, auto& a, auto&, auto&, auto&) {
         // The reaction runs after fArrange has returned. Its captures refer to the fixture and to
         // observers that fObservers owns, and these last through both broadcasts.
         a.fReaction = [&] { t.fSubject->DetachObserver(&a, kProtocol); };
       },
       {"a:1", "b:1", "c:1"},
       {"b:2", "c:2"}},
      {"a detaches c, which has not heard it yet",
       [](SubjectTest& t, auto& a, auto&, auto& c, auto&) {
         // c loses its turn in a broadcast already under way. Walking a copy of the list taken at
         // the start, without checking it again, would still log "c:1".
         a.fReaction = [&] { t.fSubject->DetachObserver(&c, kProtocol); };
       },
       {"a:1", "b:1"},
       {"a:2", "b:2"}},
      {"c detaches a, which heard it already",
       [](SubjectTest& t, auto& a, auto&, auto& c, auto&) {
         c.fReaction = [&] { t.fSubject->DetachObserver(&a, kProtocol); };
       },
       {"a:1", "b:1", "c:1"},
       {"b:2", "c:2"}},
      {"a attaches d, which waits for the next broadcast",
       [](SubjectTest& t, auto& a, auto&, auto&, auto& d) {
         // d must stay silent in this round, so a loop that simply ran on to the end of a growing
         // list would fail here.
         a.fReaction = [&] { t.fSubject->AttachObserver(&d, kProtocol); };
       },
       {"a:1", "b:1", "c:1"},
       {"a:2", "b:2", "c:2", "d:2"}},
      {"b detaches and attaches itself again: once now, last next time",
       [](SubjectTest& t, auto&, auto& b, auto&, auto&) {
         // The new attachment goes to the end of the list, which the running broadcast must not
         // follow, or b would hear 1 twice. The next broadcast shows the new place: a, c, b.
         b.fReaction = [&] {
           t.fSubject->DetachObserver(&b, kProtocol);
           t.fSubject->AttachObserver(&b, kProtocol);
         };
       },
       {"a:1", "b:1", "c:1"},
       {"a:2", "c:2", "b:2"}},
      {"a broadcasts again inside the broadcast",
       [](SubjectTest& t, auto& a, auto&, auto&, auto&) { a.fReaction = [&] { t.fSubject->Change(9, kProtocol); }; },
       {"a:1", "a:9", "b:9", "c:9", "b:1", "c:1"},
       {"a:2", "b:2", "c:2"}},
      {"b detaches every observer",
       [](SubjectTest& t, auto& a, auto& b, auto& c, auto&) {
         b.fReaction = [&] {
           for (IObserver* o : {static_cast<IObserver*>(&a), static_cast<IObserver*>(&b), static_cast<IObserver*>(&c)})
             t.fSubject->DetachObserver(o, kProtocol);
         };
       },
       {"a:1", "b:1"},
       {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.fName);
    // This destroys the previous round's observers, which is allowed only because that round ended
    // by detaching all four from the shared subject.
    fObservers.clear();
    auto& a = Make("a");
    auto& b = Make("b");
    auto& c = Make("c");
    auto& d = Make("d");
    for (ScriptedObserver* o : {&a, &b, &c}) fSubject->AttachObserver(o, kProtocol);
    // The reactions are set after attaching and lie dormant until the first broadcast.
    k.fArrange(*this, a, b, c, d);
    EXPECT_EQ(Broadcast(1), k.fFirst);
    EXPECT_EQ(Broadcast(2), k.fSecond);
    // All four are detached whatever the case did, so the subject must accept an observer that is
    // not attached, such as d in the cases that never attach it.
    for (ScriptedObserver* o : {&a, &b, &c, &d}) fSubject->DetachObserver(o, kProtocol);
  }
}

TEST_F(SubjectTest, AnObserverMayReleaseTheLastReferenceOfTheSubjectsWidget) {
  auto& a = Make("a");
  auto& b = Make("b");
  fSubject->AttachObserver(&a, kProtocol);
  fSubject->AttachObserver(&b, kProtocol);
  a.fReaction = [&] {
    // Both observers leave first, so that the subject has nothing to report when it is destroyed.
    fSubject->DetachObserver(&a, kProtocol);
    fSubject->DetachObserver(&b, kProtocol);
    // The member is emptied before the release, so TearDown does not release the widget a second
    // time. The subject is still inside Change() at this point and has to survive until that call
    // returns.
    std::exchange(fWidget, nullptr)->Release();
  };
  fLog.clear();
  // fSubject is dangling after this call, and the checks below touch only the log and the session.
  fSubject->Change(1, kProtocol);
  EXPECT_EQ(fLog, (Log{"a:1"}));
  EXPECT_EQ(LeftBehind(), "") << "the widget went once the broadcast ended";
  EXPECT_EQ(AssertionMessages(), std::vector<std::string>{}) << "nothing was attached when it went";
}

// Each observer still attached holds a pointer to a subject that is gone, and never hears of it:
// the subject says so through the assertion channel as it goes, naming its widget and protocols.
TEST_F(SubjectTest, ASubjectDestroyedWithObserversStillAttachedIsReported) {
  const std::string kStillAttached = "the subject of kButtonWidgetBoss \"Probe\" was destroyed with ";
  struct Case {
    const char* fName;
    // Attaches a and b to the probe's subject, detaches what it means to, releases the probe.
    std::function<void(Boss* probe, ISubject* subject, ScriptedObserver& a, ScriptedObserver& b)> fArrange;
    std::string fReport;  // empty: none
  };
  const Case cases[] = {
      {"every observer detached first",
       [](Boss* probe, ISubject* subject, auto& a, auto& b) {
         subject->AttachObserver(&a, kProtocol);
         subject->AttachObserver(&b, kOtherProtocol);
         subject->DetachObserver(&a, kProtocol);
         subject->DetachObserver(&b, kOtherProtocol);
         probe->Release();
       },
       ""},
      {"one of two left attached",
       [](Boss* probe, ISubject* subject, auto& a, auto& b) {
         subject->AttachObserver(&a, kProtocol);
         subject->AttachObserver(&b, kProtocol);
         subject->DetachObserver(&a, kProtocol);
         probe->Release();
       },
       kStillAttached + "1 observer(s) still attached (protocols " + HexID(kProtocol) + ")"},
      {"two left attached under two protocols",
       [](Boss* probe, ISubject* subject, auto& a, auto& b) {
         subject->AttachObserver(&a, kProtocol);
         subject->AttachObserver(&b, kOtherProtocol);
         probe->Release();
       },
       kStillAttached + "2 observer(s) still attached (protocols " + HexID(kProtocol) + ", " + HexID(kOtherProtocol) +
           ")"},
      {"the last reference dropped in a broadcast by one that detached only itself",
       [](Boss* probe, ISubject* subject, auto& a, auto& b) {
         subject->AttachObserver(&a, kProtocol);
         subject->AttachObserver(&b, kProtocol);
         // a is captured by reference because the subject knows an observer by its address, and a
         // copy would be a different observer. Only b is left when the probe goes, hence the count
         // of 1 in the report.
         a.fReaction = [=, &a] {
           subject->DetachObserver(&a, kProtocol);
           probe->Release();
         };
         subject->Change(1, kProtocol);
       },
       kStillAttached + "1 observer(s) still attached (protocols " + HexID(kProtocol) + ")"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.fName);
    // Observers that the last case left attached may be destroyed here, since the subject that
    // pointed to them went with its probe.
    fObservers.clear();
    // A probe of its own for each case, apart from fWidget, because fArrange uses up its
    // reference.
    Boss* probe = Boss::Create(session(), kButtonWidgetBoss);
    ASSERT_NE(probe, nullptr);
    probe->SetName("Probe");
    // Records pile up over the cases, so each case is judged by what it adds to this count.
    const size_t before = session().Assertions().Records().size();
    // C++ does not fix the order in which the two Make() calls run, so no case may rely on which
    // observer was made first. The probe is gone when this returns.
    k.fArrange(probe, probe->Get<ISubject>(), Make("a"), Make("b"));
    const auto& records = session().Assertions().Records();
    if (k.fReport.empty()) {
      EXPECT_EQ(records.size(), before);
      continue;
    }
    // One record for each subject, not for each observer: two left attached still add a single
    // report.
    ASSERT_EQ(records.size(), before + 1);
    EXPECT_EQ(records.back().fMessage, k.fReport);
    EXPECT_EQ(records.back().fFile, "host/runtime/Subject");
    EXPECT_GT(records.back().fLine, 0);
  }
}

}  // namespace
