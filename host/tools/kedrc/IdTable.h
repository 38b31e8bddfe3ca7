// The identifiers that a .kres file may name: the "constexpr <type> <name> = <value>;" lines of the
// identifier headers given with --ids. Values are resolved here, at build time, never copied by hand.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "CompileError.h"

namespace kedrc {

struct IdEntry {
  std::string fType;   // as declared: "WidgetID", "PMIID", …
  uint32_t fValue = 0;
  bool fLiteral = false;  // false when the value is an expression kedrc does not evaluate
  std::string fText;      // the value as written
  SourcePos fWhere;
};

class IdTable {
 public:
  // Reads one header; throws CompileError when it cannot be read or defines a name twice with
  // different values.
  void AddHeader(const std::string& path);
  // The value of name, expected to be of type `expected` (one of the identifier types; a name of
  // another identifier type is refused, one of a plain type is accepted). Throws CompileError at
  // `use` for an unknown name, a mismatched type or a value that is not a plain number.
  uint32_t Resolve(const std::string& name, const std::string& expected, const SourcePos& use) const;
  // Any identifier, for property values.
  uint32_t ResolveAny(const std::string& name, const SourcePos& use) const;
  bool Has(const std::string& name) const { return fEntries.count(name) != 0; }

 private:
  const IdEntry& Find(const std::string& name, const SourcePos& use) const;
  std::map<std::string, IdEntry> fEntries;
};

}  // namespace kedrc
