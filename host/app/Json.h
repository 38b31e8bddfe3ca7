// A small JSON value for the script driver: the state it prints, the literals that `expect` compares
// with, and the dotted paths that pick a value out of the state ("dialogs[0].widgets.X.text").
//
// Objects keep their members in insertion order (the state reads in a fixed order); equality of
// objects ignores the order. Numbers are doubles; integers up to 2^53 are written without a point,
// larger ones with an exponent (which reads back).
// Text is UTF-8 and written as it is, only quotes, backslashes and control characters escaped, so
// that one value is always one line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class Json {
 public:
  enum class Type { kNull, kBool, kNumber, kString, kArray, kObject };
  using Member = std::pair<std::string, Json>;

  Json() = default;
  Json(std::nullptr_t) {}                         // NOLINT: null reads naturally
  Json(bool b) : fType(Type::kBool), fBool(b) {}  // NOLINT
  template <class T>
  requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) Json(T n)
      : fType(Type::kNumber), fNumber(double(n)) {}                     // NOLINT
  Json(std::string s) : fType(Type::kString), fString(std::move(s)) {}  // NOLINT
  Json(std::string_view s) : Json(std::string(s)) {}                    // NOLINT
  Json(const char* s) : Json(std::string(s)) {}                         // NOLINT

  static Json Array() { return Json(Type::kArray); }
  static Json Object() { return Json(Type::kObject); }

  Type GetType() const { return fType; }
  bool IsNull() const { return fType == Type::kNull; }
  bool IsArray() const { return fType == Type::kArray; }
  bool IsObject() const { return fType == Type::kObject; }
  bool AsBool() const { return fBool; }
  double AsNumber() const { return fNumber; }
  const std::string& AsString() const { return fString; }

  // Arrays. Push on a value that is not an array makes it an empty one first.
  Json& Push(Json value);
  size_t Size() const { return IsObject() ? fMembers.size() : fElements.size(); }
  const std::vector<Json>& Elements() const { return fElements; }

  // Objects. Set replaces the member of that key or appends one; on a value that is not an object
  // it makes it an empty one first. Find answers nil when absent.
  Json& Set(std::string key, Json value);
  const Json* Find(std::string_view key) const;
  const std::vector<Member>& Members() const { return fMembers; }

  // One line of compact JSON.
  std::string Write() const;
  // The value of text (white space around it allowed); nullopt with *error naming the fault and
  // its offset. Beyond what JSON refuses, it refuses what it could only read as something else:
  // bytes that are no UTF-8, a NUL (\u0000) in a string, and whole numbers of 2^53 or more.
  static std::optional<Json> Parse(std::string_view text, std::string* error);

  friend bool operator==(const Json& a, const Json& b);

 private:
  explicit Json(Type type) : fType(type) {}
  void WriteTo(std::string& out) const;

  Type fType = Type::kNull;
  bool fBool = false;
  double fNumber = 0;
  std::string fString;
  std::vector<Json> fElements;
  std::vector<Member> fMembers;
};

// A JSON string literal of text (quoted and escaped).
std::string JsonQuote(std::string_view text);

// The value at path inside root: members by name after a dot ("a.b"), or as ["key"] for names with
// dots or brackets; array elements by index in brackets, negative ones counted from the end
// ("alerts[-1]"); "length" after an array or an object is its size, after a text its number of
// characters (code points). An empty path is root itself.
// Nullopt with *error saying which step failed and what was there.
std::optional<Json> JsonAtPath(const Json& root, std::string_view path, std::string* error);
