// Where the seed generator puts the seeds of one fuzz target: a folder of its own, emptied first,
// so that seeds of an older build do not linger.
#pragma once

#include <string>
#include <string_view>

class SeedFolder {
 public:
  // The folder target under root; exits the generator when it cannot be made.
  SeedFolder(const std::string& root, const std::string& target);

  // The path of a seed file named name.
  std::string PathOf(const std::string& name) const { return fPath + "/" + name; }
  // Writes a seed; exits the generator when it cannot.
  void Write(const std::string& name, std::string_view bytes) const;

 private:
  std::string fPath;
};

// Stops the generator with a message: a build whose seeds are missing should fail, not fuzz less.
[[noreturn]] void SeedFailure(const std::string& what);
