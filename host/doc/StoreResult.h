// What reading or writing a store file answers: success, or a sentence for the user with the
// problems found.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct StoreResult {
  // How many problems a result lists; a last line counts the rest.
  static constexpr size_t kMaxProblems = 20;

  bool fOK = true;
  // One sentence for the user, naming the file; empty when fOK.
  std::string fMessage;
  // For invalid contents: each problem found ("run 2 of story 5 names a missing set 12"), at most
  // kMaxProblems of them and the line that counts the rest.
  std::vector<std::string> fProblems;
  explicit operator bool() const { return fOK; }
  // The message followed by the problems, one to a line.
  std::string Describe() const;

  // A failure with message and the first kMaxProblems of problems ("… and 4 more" after them).
  static StoreResult Failure(std::string message, std::vector<std::string> problems = {});
};
