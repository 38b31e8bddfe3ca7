/*
 * Builds failures whose list is cut to kMaxProblems before the counting line is added, so 25
 * problems give 21 entries, and joins message and entries for display.
 */
#include "doc/StoreResult.h"

std::string StoreResult::Describe() const {
  std::string out = fMessage;
  for (const std::string& p : fProblems) out += "\n  " + p;
  return out;
}

StoreResult StoreResult::Failure(std::string message, std::vector<std::string> problems) {
  const size_t total = problems.size();
  if (total > kMaxProblems) {
    problems.resize(kMaxProblems);
    problems.push_back("… and " + std::to_string(total - kMaxProblems) + " more");
  }
  StoreResult r;
  r.fOK = false;
  r.fMessage = std::move(message);
  r.fProblems = std::move(problems);
  return r;
}
