/*
 * Hands each assertion to the current session's channel, which keeps it, or prints it to standard
 * error when no session is current.
 */
#include "AssertionChannel.h"

#include <cstdio>

#include "KedAssert.h"
#include "Session.h"

void AssertionChannel::Report(AssertionRecord r) {
  // Printing comes first, because the next line moves r's strings away.
  if (fEcho) std::fprintf(stderr, "assertion: %s (%s, line %d)\n", r.fMessage.c_str(), r.fFile.c_str(), int(r.fLine));
  fRecords.push_back(std::move(r));
}

void KedReportAssertion(const char* message, const char* file, int32 line) {
  AssertionRecord r{message ? message : "", file ? file : "", line};
  if (Session* s = Session::Current())
    s->Assertions().Report(std::move(r));
  else
    std::fprintf(stderr, "assertion without a session: %s (%s, line %d)\n", r.fMessage.c_str(), r.fFile.c_str(), int(line));
}
