// The script driver's JSON reader on any text, and the paths into what it read.
//
// Beyond not crashing: a value that reads writes as one line that reads back as the same value
// and writes the same again; every member and element of it is found by the path the driver's
// syntax gives it (names with dots or brackets quoted, elements by index from either end), and
// "length" after it is its size.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzFailure.h"
#include "Json.h"

namespace {

// Values whose paths are checked: enough to reach the corners, few enough to keep each run fast.
constexpr int kPathsChecked = 64;

bool NeedsQuotes(const std::string& name) {
  return name.empty() || name.find_first_of(".[") != std::string::npos;
}

std::string MemberPath(const std::string& parent, const std::string& name) {
  if (NeedsQuotes(name)) return parent + "[" + JsonQuote(name) + "]";
  return parent.empty() ? name : parent + "." + name;
}

void RequireAt(const Json& root, const std::string& path, const Json& expected) {
  std::string error;
  std::optional<Json> found = JsonAtPath(root, path, &error);
  if (!found) FuzzFailure("the path " + path + " finds nothing: " + error);
  if (!(*found == expected)) FuzzFailure("the path " + path + " finds " + found->Write() + ", not " + expected.Write());
}

size_t Characters(const std::string& utf8) {
  size_t n = 0;
  for (char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

void RequirePaths(const Json& root, const Json& value, const std::string& path, int* budget) {
  if ((*budget)-- <= 0) return;
  RequireAt(root, path, value);
  // "length" names a member when there is one of that name.
  if (!(value.IsObject() && value.Find("length"))) {
    const std::string length = path.empty() ? "length" : path + ".length";
    if (value.IsArray() || value.IsObject()) RequireAt(root, length, Json(value.Size()));
    if (value.GetType() == Json::Type::kString) RequireAt(root, length, Json(Characters(value.AsString())));
  }
  if (value.IsArray()) {
    const size_t n = value.Elements().size();
    for (size_t i = 0; i<n&& * budget> 0; ++i) {
      RequirePaths(root, value.Elements()[i], path + "[" + std::to_string(i) + "]", budget);
      RequireAt(root, path + "[-" + std::to_string(n - i) + "]", value.Elements()[i]);
    }
  }
  if (value.IsObject())
    for (const auto& [name, member] : value.Members())
      if (*budget > 0) RequirePaths(root, member, MemberPath(path, name), budget);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  std::optional<Json> value = Json::Parse(text, &error);
  if (!value) {
    if (error.find(" at offset ") == std::string::npos) FuzzFailure("a refusal that says not where: " + error);
    return 0;
  }
  const std::string written = value->Write();
  if (written.find('\n') != std::string::npos) FuzzFailure("a value written on more than one line: " + written);
  std::optional<Json> again = Json::Parse(written, &error);
  if (!again) FuzzFailure("what the writer wrote does not read: " + written + ": " + error);
  if (!(*again == *value)) FuzzFailure("what the writer wrote reads as another value: " + written);
  if (again->Write() != written) FuzzFailure("a value read back writes otherwise: " + written);
  int budget = kPathsChecked;
  RequirePaths(*value, *value, "", &budget);
  return 0;
}
