#include "HostFixture.h"

#include "runtime/PluginLoader.h"

void HostFixture::SetUp() {
  Session::Options options;
  options.fPluginDir = KED_PLUGIN_DIR;
  fSession = std::make_unique<Session>(options);
  fMark = fSession->Account().Current();
}

void HostFixture::TearDown() {
  EXPECT_EQ(LeftBehind(), "") << "objects made during the test are still alive";
  fSession.reset();
}

std::vector<std::string> HostFixture::AssertionMessages() const {
  std::vector<std::string> out;
  for (const auto& r : fSession->Assertions().Records()) out.push_back(r.fMessage);
  return out;
}

std::string HostFixture::ModulePath() { return std::string(KED_PLUGIN_DIR) + "/KinsokuDlg.so"; }

std::string HostFixture::LeftBehind() const {
  auto left = fSession->Account().LeftSince(fMark);
  return fSession->Account().Describe(left);
}
