/*
 * Gives each test a session of its own. SetUp marks where the account and the assertion records
 * stand once start-up is over, and the later queries report only what came after those marks.
 */
#include "HostFixture.h"

#include "runtime/PluginLoader.h"

void HostFixture::SetUp() {
  Session::Options options;
  options.fPluginDir = KED_PLUGIN_DIR;
  fSession = std::make_unique<Session>(options);
  fMark = fSession->Account().Current();
  fStartupAssertions = fSession->Assertions().Records().size();
  for (const auto& r : fSession->Assertions().Records())
    ADD_FAILURE() << "reported while the session started: " << r.fMessage;
  for (const std::string& warning : fSession->Plugins().Warnings()) ADD_FAILURE() << "plug-in loader: " << warning;
}

void HostFixture::TearDown() {
  // Must come before the reset, since LeftBehind reads the account through fSession.
  EXPECT_EQ(LeftBehind(), "") << "objects made during the test are still alive";
  fSession.reset();
}

std::vector<std::string> HostFixture::AssertionMessages() const {
  std::vector<std::string> out;
  const auto& records = fSession->Assertions().Records();
  // With 2 start-up records and 5 in all, this copies indexes 2 to 4.
  for (size_t i = fStartupAssertions; i < records.size(); ++i) out.push_back(records[i].fMessage);
  return out;
}

std::string HostFixture::ModulePath() { return std::string(KED_PLUGIN_DIR) + "/KinsokuDlg.so"; }

std::string HostFixture::LeftBehind() const {
  auto left = fSession->Account().LeftSince(fMark);
  return fSession->Account().Describe(left);
}
