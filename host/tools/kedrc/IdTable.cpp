/*
 * Collects named constants from header lines by regular expression and answers lookups with 32-bit
 * values. AddHeader stores each new name with its text, position and parsed literal, and Find is
 * the gate for Resolve and ResolveAny, refusing unknown names and values that are no plain number.
 * A header has to be added before the names in it are looked up.
 */
#include "IdTable.h"

#include <fstream>
#include <regex>
#include <set>

namespace kedrc {

namespace {

// The types of the identifier spaces; a name of one of these may only stand where its space is meant.
const std::set<std::string>& IdTypes() {
  static const std::set<std::string> types = {"PluginID", "ActionID", "RsrcID",   "RsrcType",
                                              "ClassID",  "PMIID",    "WidgetID", "ImplementationID"};
  return types;
}

// An integer literal as C++ writes it (decimal, 0x hex, 0b binary, leading-0 octal, ' separators,
// u/l suffixes) that fits 32 bits.
bool ParseLiteral(std::string text, uint32_t* value) {
  std::string digits;
  for (char c : text)
    if (c != '\'') digits += c;
  while (!digits.empty() && (digits.back() == 'u' || digits.back() == 'U' || digits.back() == 'l' || digits.back() == 'L'))
    digits.pop_back();
  if (digits.empty()) return false;
  int base = 10;
  size_t start = 0;
  // The size tests keep a lone 0 decimal, and a bare 0x falls through to octal, where x is no
  // digit and is refused.
  if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    base = 16, start = 2;
  } else if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'b' || digits[1] == 'B')) {
    base = 2, start = 2;
  } else if (digits.size() > 1 && digits[0] == '0') {
    base = 8, start = 1;
  }
  uint64_t v = 0;
  for (size_t i = start; i < digits.size(); ++i) {
    char c = digits[i];
    // 99 lies above each base, so one comparison refuses both foreign characters and digits too
    // large for the base, such as the 8 in 08.
    int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : 99;
    if (d >= base) return false;
    v = v * uint64_t(base) + uint64_t(d);
    // Checked after each digit, so v is below 2^32 before the next multiplication and cannot
    // overflow 64 bits.
    if (v > 0xFFFFFFFFull) return false;
  }
  *value = uint32_t(v);
  return true;
}

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t");
  return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

}  // namespace

void IdTable::AddHeader(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw CompileError({path}, "cannot read the identifier header");
  static const std::regex line_re(
      R"(^\s*(?:inline\s+)?constexpr\s+(?:const\s+)?([A-Za-z_][A-Za-z0-9_:]*)\s+([A-Za-z_][A-Za-z0-9_]*)\s*=\s*([^;]*);)");
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::smatch m;
    if (!std::regex_search(line, m, line_re)) continue;
    IdEntry e;
    e.fType = m[1].str();
    e.fText = Trim(m[3].str());
    // An expression such as A + 1 is stored all the same and raises an error only when a lookup
    // names it.
    e.fLiteral = ParseLiteral(e.fText, &e.fValue);
    e.fWhere = {path, number};
    std::string name = m[2].str();
    auto it = fEntries.find(name);
    if (it != fEntries.end()) {
      // A repeat with the same text keeps the first entry, so one header may be given twice.
      if (it->second.fText == e.fText) continue;
      throw CompileError(e.fWhere, name + " is defined again with another value (first at " +
                                       Describe(it->second.fWhere) + ")");
    }
    fEntries.emplace(name, std::move(e));
  }
}

const IdEntry& IdTable::Find(const std::string& name, const SourcePos& use) const {
  auto it = fEntries.find(name);
  if (it == fEntries.end()) throw CompileError(use, "unknown identifier " + name + " (not defined in the --ids headers)");
  if (!it->second.fLiteral)
    throw CompileError(use, name + " (" + Describe(it->second.fWhere) + ") is not a plain number: " + it->second.fText);
  return it->second;
}

uint32_t IdTable::Resolve(const std::string& name, const std::string& expected, const SourcePos& use) const {
  const IdEntry& e = Find(name, use);
  // A WidgetID where a PMIID is expected is refused, while a constant declared as plain uint32_t
  // passes, its type not being an identifier space.
  if (e.fType != expected && IdTypes().count(e.fType))
    throw CompileError(use, name + " is a " + e.fType + " (" + Describe(e.fWhere) + "), expected a " + expected);
  return e.fValue;
}

uint32_t IdTable::ResolveAny(const std::string& name, const SourcePos& use) const { return Find(name, use).fValue; }

}  // namespace kedrc
