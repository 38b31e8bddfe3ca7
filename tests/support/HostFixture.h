// The test base of the project: a real host session with the built plug-in module loaded through
// the real loader. After every test the session's account must show nothing left behind.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/Boss.h"
#include "runtime/Session.h"

class HostFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  Session& session() { return *fSession; }
  // The assertion messages reported since SetUp ended, in order (start-up reports are checked by
  // SetUp itself).
  std::vector<std::string> AssertionMessages() const;
  // The module's path, and whether the loader loaded it.
  static std::string ModulePath();
  // Bosses made during the test (after SetUp) that are still alive, described; empty when none.
  std::string LeftBehind() const;

  std::unique_ptr<Session> fSession;
  ObjectAccount::Mark fMark = 0;
  size_t fStartupAssertions = 0;
};
