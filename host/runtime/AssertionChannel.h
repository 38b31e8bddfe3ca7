// The session's record of internal faults reported through KedReportAssertion.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "KedTypes.h"

struct AssertionRecord {
  std::string fMessage;
  std::string fFile;
  int32 fLine = 0;
};

class AssertionChannel {
 public:
  void Report(AssertionRecord r);
  const std::vector<AssertionRecord>& Records() const { return fRecords; }
  void Clear() { fRecords.clear(); }
  // Also print each report to standard error (the program's default; tests keep it quiet).
  void SetEcho(bool echo) { fEcho = echo; }

 private:
  std::vector<AssertionRecord> fRecords;
  bool fEcho = false;
};
