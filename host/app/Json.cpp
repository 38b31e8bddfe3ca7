/*
 * Turns JSON text into Json values and back, and follows dotted paths through them. Reading uses
 * one Parser per text: Value picks the kind from the first character and recurses through
 * ArrayValue and ObjectValue, which share one position and the first recorded fault. Writing
 * recurses through WriteTo, which appends to a single string and leaves numbers and strings to
 * WriteNumber and WriteString. JsonAtPath builds on both sides: it parses quoted names in a path
 * with Json::Parse and quotes them in its messages with Write.
 */
#include "Json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "ScriptWords.h"
#include "WideString.h"

namespace {

// Whole numbers below 2^53 go out as plain digits (3.0 gives 3), the others through to_chars,
// which without a precision picks the shortest digits that read back as the same double (0.1 gives
// 0.1).
void WriteNumber(std::string& out, double n) {
  if (!std::isfinite(n)) {
    out += "null";  // JSON has no infinities; the state never holds one
    return;
  }
  const bool whole = n == std::floor(n);
  // Below 2^53 whole doubles are exact and fit int64_t, so the cast loses nothing. Negative zero
  // passes here too and is written as 0.
  if (whole && std::fabs(n) < 9007199254740992.0) {
    out += std::to_string(int64_t(n));
    return;
  }
  // The shortest form of a double takes at most 24 characters: a sign, 17 digits, a point and an
  // exponent such as e-308.
  char buffer[32];
  // Beyond, digits alone could read as a neighbour, so the reader refuses them: an exponent keeps
  // the number readable.
  auto result = whole ? std::to_chars(buffer, buffer + sizeof buffer, n, std::chars_format::scientific)
                      : std::to_chars(buffer, buffer + sizeof buffer, n);
  // to_chars writes no terminating NUL; result.ptr marks the end.
  out.append(buffer, result.ptr);
}

void WriteString(std::string& out, std::string_view s) {
  out.push_back('"');
  for (char ch : s) {
    // Where char is signed, a byte such as 0xE3 would be negative, pass for a control character
    // below and be escaped. With the cast, the bytes of multi-byte characters go out untouched.
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20 || c == 0x7F) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04X", c);
          out += buffer;
        } else {
          out.push_back(ch);
        }
    }
  }
  out.push_back('"');
}

// A recursive-descent parser for one text, which must outlive it. A method that reads a value
// leaves fPos just past it on success; on failure the fault is already recorded, so callers only
// pass the failure on. Literal and Hex4 differ: they return false without a message and leave that
// to the caller.
class Parser {
 public:
  explicit Parser(std::string_view text) : fText(text) {}

  // Reads exactly one value: "1 2" fails at offset 2, where the second one starts. On success
  // *error is left as it was.
  std::optional<Json> Document(std::string* error) {
    std::optional<Json> value = Value();
    if (value) {
      SkipSpace();
      if (fPos != fText.size()) {
        Fail("unexpected text after the value");
        value.reset();
      }
    }
    if (!value && error) *error = fError + " at offset " + std::to_string(fErrorPos);
    return value;
  }

 private:
  // Keeps only the first fault, with fPos as it is at that moment, so a caller that wants another
  // offset moves fPos first. The nullopt lets a method report and give up in one statement;
  // methods that return bool turn it into false with has_value().
  std::optional<Json> Fail(const std::string& message) {
    if (fError.empty()) {
      fError = message;
      fErrorPos = fPos;
    }
    return std::nullopt;
  }

  void SkipSpace() {
    while (fPos < fText.size() &&
           (fText[fPos] == ' ' || fText[fPos] == '\t' || fText[fPos] == '\n' || fText[fPos] == '\r'))
      ++fPos;
  }

  // Moves on only after a full match. What follows the word is not looked at: in "truex" the
  // literal matches, and the x is refused by whoever reads on.
  bool Literal(std::string_view word) {
    if (fText.substr(fPos, word.size()) != word) return false;
    fPos += word.size();
    return true;
  }

  std::optional<Json> Value() {
    // Bounds the recursion, so that deep nesting ends in an error and not in an exhausted stack. A
    // number inside 199 arrays is at depth 200 and passes; one more array fails. The early return
    // leaves fDepth raised, which does no harm because the failure ends the whole parse.
    if (++fDepth > 200) return Fail("values nested too deeply");
    SkipSpace();
    std::optional<Json> result;
    if (fPos >= fText.size()) {
      result = Fail("a value was expected");
    } else {
      const char c = fText[fPos];
      if (c == '{') {
        result = ObjectValue();
      } else if (c == '[') {
        result = ArrayValue();
      } else if (c == '"') {
        std::string s;
        if (String(&s)) result = Json(std::move(s));
      } else if (c == '-' || (c >= '0' && c <= '9')) {
        result = Number();
      } else if (Literal("true")) {
        result = Json(true);
      } else if (Literal("false")) {
        result = Json(false);
      } else if (Literal("null")) {
        result = Json(nullptr);
      } else {
        result = Fail("a value was expected");
      }
    }
    --fDepth;
    return result;
  }

  // Checks the grammar by hand first, because from_chars also accepts forms that JSON refuses,
  // such as 010 or "1.", and then converts just the range that was checked.
  std::optional<Json> Number() {
    const size_t start = fPos;
    if (fText[fPos] == '-') ++fPos;
    auto digits = [&] {
      const size_t from = fPos;
      while (fPos < fText.size() && fText[fPos] >= '0' && fText[fPos] <= '9') ++fPos;
      return fPos > from;
    };
    const size_t integer = fPos;
    if (!digits()) return Fail("a digit was expected");
    // A single 0 passes, as in 0.5, because its run of digits is one long; 010 has a run of three.
    if (fText[integer] == '0' && fPos - integer > 1) {
      fPos = integer;
      return Fail("a number with a leading zero (JSON writes 10, not 010)");
    }
    // Decided before the fraction and the exponent are consumed. 9007199254740992 counts as whole
    // and is refused below, while 9.007199254740992e+15, the form WriteNumber gives it, does not,
    // so written numbers read back.
    const bool whole = fPos >= fText.size() || (fText[fPos] != '.' && fText[fPos] != 'e' && fText[fPos] != 'E');
    if (fPos < fText.size() && fText[fPos] == '.') {
      ++fPos;
      if (!digits()) return Fail("a digit was expected after the point");
    }
    if (fPos < fText.size() && (fText[fPos] == 'e' || fText[fPos] == 'E')) {
      ++fPos;
      if (fPos < fText.size() && (fText[fPos] == '+' || fText[fPos] == '-')) ++fPos;
      if (!digits()) return Fail("a digit was expected in the exponent");
    }
    double value = 0;
    // from_chars ignores the locale, so the point is a point everywhere. A value such as 1e999
    // sets r.ec and is reported at the number's start.
    auto r = std::from_chars(fText.data() + start, fText.data() + fPos, value);
    if (r.ec != std::errc()) {
      fPos = start;
      return Fail("the number is out of range");
    }
    // From 2^53 on, a whole number may be read as a neighbour of itself and compare equal to it.
    if (whole && std::fabs(value) >= 9007199254740992.0) {
      fPos = start;
      return Fail("the whole number is too large to be held exactly (2^53 or more)");
    }
    return Json(value);
  }

  // Shifts each digit into the low four bits. fPos may have moved when it fails; the caller puts
  // it back on the backslash.
  bool Hex4(uint32_t* out) {
    if (fPos + 4 > fText.size()) return false;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = fText[fPos++];
      v <<= 4;
      if (c >= '0' && c <= '9')
        v |= uint32_t(c - '0');
      else if (c >= 'a' && c <= 'f')
        v |= uint32_t(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        v |= uint32_t(c - 'A' + 10);
      else
        return false;
    }
    *out = v;
    return true;
  }

  // Appends the decoded text to *out. After a failure *out may hold part of the string, so it is
  // used only when the answer is true.
  bool String(std::string* out) {
    ++fPos;  // the opening quote
    const size_t begin = fPos;
    // Text is UTF-8: a stray byte would become U+FFFD on its way into the host. Escapes are ASCII,
    // so the raw text between the quotes tells.
    auto checked = [&] {
      // fPos is just past the closing quote here, hence the minus 1: for "ab" at the start of the
      // text, begin is 1, fPos is 4 and two bytes are checked.
      if (const size_t bad = InvalidUTF8At(fText.substr(begin, fPos - 1 - begin)); bad != std::string_view::npos) {
        fPos = begin + bad;
        return Fail("a byte that is no part of a UTF-8 character in a string").has_value();
      }
      return true;
    };
    while (true) {
      if (fPos >= fText.size()) return Fail("the string is not closed").has_value();
      const char c = fText[fPos++];
      if (c == '"') return checked();
      if (static_cast<unsigned char>(c) < 0x20) return Fail("a control character in a string").has_value();
      if (c != '\\') {
        out->push_back(c);
        continue;
      }
      if (fPos >= fText.size()) return Fail("the string is not closed").has_value();
      const char e = fText[fPos++];
      switch (e) {
        case '"':
          out->push_back('"');
          break;
        case '\\':
          out->push_back('\\');
          break;
        case '/':
          out->push_back('/');
          break;
        case 'b':
          out->push_back('\b');
          break;
        case 'f':
          out->push_back('\f');
          break;
        case 'n':
          out->push_back('\n');
          break;
        case 'r':
          out->push_back('\r');
          break;
        case 't':
          out->push_back('\t');
          break;
        case 'u': {
          // Faults of the escape are reported at its backslash.
          const size_t escape = fPos - 2;
          auto fault = [&](const char* message) {
            fPos = escape;
            return Fail(message).has_value();
          };
          uint32_t unit = 0;
          if (!Hex4(&unit)) return fault("four hexadecimal digits were expected after \\u");
          if (unit >= 0xD800 && unit <= 0xDBFF) {
            uint32_t low = 0;
            if (!Literal("\\u") || !Hex4(&low) || low < 0xDC00 || low > 0xDFFF)
              return fault("a lone surrogate in a string");
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
          } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            return fault("a lone surrogate in a string");
          } else if (unit == 0) {
            // Nothing in the host holds a NUL, and a file name would end at it.
            return fault("a NUL character (\\u0000) in a string");
          }
          *out += EncodeUTF8(std::u32string(1, char32_t(unit)));
          break;
        }
        default:
          return Fail("an unknown escape in a string").has_value();
      }
    }
  }

  // The empty array is handled before the loop, so inside it a value must follow each comma and
  // "[1,]" is refused by Value.
  std::optional<Json> ArrayValue() {
    ++fPos;
    Json array = Json::Array();
    SkipSpace();
    if (fPos < fText.size() && fText[fPos] == ']') {
      ++fPos;
      return array;
    }
    while (true) {
      std::optional<Json> element = Value();
      if (!element) return std::nullopt;
      array.Push(std::move(*element));
      SkipSpace();
      if (fPos < fText.size() && fText[fPos] == ',') {
        ++fPos;
        continue;
      }
      if (fPos < fText.size() && fText[fPos] == ']') {
        ++fPos;
        return array;
      }
      return Fail("',' or ']' was expected");
    }
  }

  // Shaped like ArrayValue. A repeated key is no fault, as Set replaces the earlier value in its
  // place: {"a":1,"b":2,"a":3} holds a as 3, still before b.
  std::optional<Json> ObjectValue() {
    ++fPos;
    Json object = Json::Object();
    SkipSpace();
    if (fPos < fText.size() && fText[fPos] == '}') {
      ++fPos;
      return object;
    }
    while (true) {
      SkipSpace();
      if (fPos >= fText.size() || fText[fPos] != '"') return Fail("a member name was expected");
      std::string key;
      if (!String(&key)) return std::nullopt;
      SkipSpace();
      if (fPos >= fText.size() || fText[fPos] != ':') return Fail("':' was expected");
      ++fPos;
      std::optional<Json> value = Value();
      if (!value) return std::nullopt;
      object.Set(std::move(key), std::move(*value));
      SkipSpace();
      if (fPos < fText.size() && fText[fPos] == ',') {
        ++fPos;
        continue;
      }
      if (fPos < fText.size() && fText[fPos] == '}') {
        ++fPos;
        return object;
      }
      return Fail("',' or '}' was expected");
    }
  }

  std::string_view fText;
  size_t fPos = 0;
  int fDepth = 0;
  std::string fError;
  size_t fErrorPos = 0;
};

}  // namespace

// The reference points into fElements and holds only until a later Push moves the elements.
Json& Json::Push(Json value) {
  if (fType != Type::kArray) *this = Array();
  fElements.push_back(std::move(value));
  return fElements.back();
}

Json& Json::Set(std::string key, Json value) {
  if (fType != Type::kObject) *this = Object();
  for (auto& [k, v] : fMembers)
    if (k == key) {
      v = std::move(value);
      return v;
    }
  fMembers.emplace_back(std::move(key), std::move(value));
  return fMembers.back().second;
}

// A linear search; a value that is no object has no members and gives nullptr. The pointer goes
// stale when members are added.
const Json* Json::Find(std::string_view key) const {
  for (const auto& [k, v] : fMembers)
    if (k == key) return &v;
  return nullptr;
}

std::string Json::Write() const {
  std::string out;
  WriteTo(out);
  return out;
}

void Json::WriteTo(std::string& out) const {
  switch (fType) {
    case Type::kNull:
      out += "null";
      break;
    case Type::kBool:
      out += fBool ? "true" : "false";
      break;
    case Type::kNumber:
      WriteNumber(out, fNumber);
      break;
    case Type::kString:
      WriteString(out, fString);
      break;
    case Type::kArray:
      out.push_back('[');
      for (size_t i = 0; i < fElements.size(); ++i) {
        if (i) out.push_back(',');
        fElements[i].WriteTo(out);
      }
      out.push_back(']');
      break;
    case Type::kObject:
      out.push_back('{');
      for (size_t i = 0; i < fMembers.size(); ++i) {
        if (i) out.push_back(',');
        WriteString(out, fMembers[i].first);
        out.push_back(':');
        fMembers[i].second.WriteTo(out);
      }
      out.push_back('}');
      break;
  }
}

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
  return Parser(text).Document(error);
}

bool operator==(const Json& a, const Json& b) {
  if (a.fType != b.fType) return false;
  switch (a.fType) {
    case Json::Type::kNull:
      return true;
    case Json::Type::kBool:
      return a.fBool == b.fBool;
    case Json::Type::kNumber:
      return a.fNumber == b.fNumber;
    case Json::Type::kString:
      return a.fString == b.fString;
    case Json::Type::kArray:
      return a.fElements == b.fElements;
    case Json::Type::kObject:
      if (a.fMembers.size() != b.fMembers.size()) return false;
      // With equal sizes one direction is enough: Set keeps keys unique, so b cannot hold a key
      // that a lacks once all of a's are found in it.
      for (const auto& [key, value] : a.fMembers) {
        const Json* other = b.Find(key);
        if (!other || !(*other == value)) return false;
      }
      return true;
  }
  return false;
}

std::string JsonQuote(std::string_view text) {
  std::string out;
  WriteString(out, text);
  return out;
}

namespace {

// The ']' that closes the bracket at open: the first one after the quoted name that the bracket
// may hold (a name may hold brackets itself); npos when there is none.
size_t ClosingBracket(std::string_view path, size_t open) {
  size_t from = open + 1;
  if (from < path.size() && path[from] == '"') {
    // A backslash takes the next character with it, so an escaped quote does not end the name. In
    // ["a]b"] the ']' inside the quotes is passed over.
    for (++from; from < path.size() && path[from] != '"'; ++from)
      if (path[from] == '\\') ++from;
    ++from;  // past the closing quote
  }
  return from < path.size() ? path.find(']', from) : std::string_view::npos;
}

}  // namespace

// Moves the pointer at from value to value and copies only the final one. walked collects the
// steps already resolved, for the messages.
std::optional<Json> JsonAtPath(const Json& root, std::string_view path, std::string* error) {
  const Json* at = &root;
  // Declared outside the loop, since at may point to it after member has returned.
  Json length;  // holds a "length" answer
  std::string walked;
  size_t pos = 0;
  auto fail = [&](const std::string& message) -> std::optional<Json> {
    if (error) *error = message;
    return std::nullopt;
  };
  auto describe = [&] { return walked.empty() ? std::string("the state") : walked; };
  auto member = [&](const std::string& key) -> bool {
    // Tried before the computed sizes, so a real member named length wins.
    if (const Json* found = at->IsObject() ? at->Find(key) : nullptr) {
      at = found;
      return true;
    }
    if (key == "length" && (at->IsArray() || at->IsObject())) {
      length = Json(at->Size());
      at = &length;
      return true;
    }
    if (key == "length" && at->GetType() == Json::Type::kString) {
      size_t chars = 0;  // characters, as the host counts them: UTF-8 lead bytes
      // Bytes of the form 10xxxxxx continue a character and are not counted: E3 81 82, which is
      // U+3042, counts as one.
      for (char c : at->AsString()) chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
      length = Json(chars);
      at = &length;
      return true;
    }
    return false;
  };
  while (pos < path.size()) {
    if (path[pos] == '[') {
      const size_t close = ClosingBracket(path, pos);
      if (close == std::string_view::npos) return fail("a ']' is missing in the path");
      std::string_view inside = path.substr(pos + 1, close - pos - 1);
      const Json* before = at;
      if (!inside.empty() && inside.front() == '"') {
        std::string parseError;
        std::optional<Json> key = Json::Parse(inside, &parseError);
        if (!key || key->GetType() != Json::Type::kString)
          return fail("a bad quoted name in the path: " + std::string(inside));
        if (!member(key->AsString()))
          return fail(describe() + (before->IsObject() ? " has no member " : " is no object, so it has no member ") +
                      key->Write());
      } else {
        long index = 0;
        auto r = std::from_chars(inside.data(), inside.data() + inside.size(), index);
        // from_chars stops at the first character it cannot use, so [1x] is caught by the end test
        // and [] by the error code.
        if (r.ec != std::errc() || r.ptr != inside.data() + inside.size())
          return fail("a bad index in the path: [" + std::string(inside) + "]");
        if (!at->IsArray())
          return fail(describe() + " is no array, so it has no element [" + std::string(inside) + "]");
        const long size = long(at->Elements().size());
        // With 3 elements, -1 resolves to 2 and -3 to 0; -4 gives -1 and is refused, as index 3
        // is.
        const long resolved = index < 0 ? size + index : index;
        if (resolved < 0 || resolved >= size)
          return fail(describe() + " has " + std::to_string(size) + " elements, so it has no element [" +
                      std::string(inside) + "]");
        at = &at->Elements()[size_t(resolved)];
      }
      walked += std::string(path.substr(pos, close + 1 - pos));
      pos = close + 1;
      continue;
    }
    if (path[pos] == '.') {
      if (walked.empty()) return fail("the path starts with '.'");
      ++pos;
    }
    size_t end = pos;
    while (end < path.size() && path[end] != '.' && path[end] != '[') ++end;
    const std::string key(path.substr(pos, end - pos));
    // Two dots in a row, a dot before a bracket and a dot at the end of the path all arrive here.
    if (key.empty()) return fail("an empty name in the path");
    const Json* before = at;
    if (!member(key))
      return fail(describe() + (before->IsObject() ? " has no member \"" : " is no object, so it has no member \"") +
                  key + "\"");
    walked += (walked.empty() ? "" : ".") + key;
    pos = end;
  }
  return *at;
}
