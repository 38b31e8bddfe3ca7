/*
 * Turns the source text into a flat list of tokens in one pass from left to right. The loop in
 * Tokenize picks a branch by the character at the current offset, measures or copies the token,
 * and moves on through one helper that keeps offset, line and column in step. A token's position
 * is taken before its text is consumed, so it names the token's first character. The list closes
 * with a kEnd token, which the parser relies on to stop.
 */
#include "Lexer.h"

#include <cctype>

namespace kedrc {

namespace {

// The cast matters: std::isalpha and std::isalnum have undefined behaviour for a negative char,
// which a UTF-8 byte can be.
bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the UTF-8 sequence at s[i], or 0 when it is not well formed.
size_t Utf8Length(const std::string& s, size_t i) {
  auto c = static_cast<unsigned char>(s[i]);
  size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
  if (n == 0 || i + n > s.size()) return 0;
  uint32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
  for (size_t k = 1; k < n; ++k) {
    auto d = static_cast<unsigned char>(s[i + k]);
    if ((d & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (d & 0x3F);
  }
  // Indexed by the length n, this is the smallest code point that needs n bytes, so overlong forms
  // fail. The bytes C0 AF decode to 0x2F, which is below 0x80, and are rejected. Surrogates are
  // rejected too.
  static const uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

}  // namespace

const char* KindName(Token::Kind kind) {
  switch (kind) {
    case Token::kName: return "a name";
    case Token::kNumber: return "a number";
    case Token::kString: return "a string";
    case Token::kMark: return "a mark";
    case Token::kEnd: return "the end of the file";
  }
  return "?";
}

std::vector<Token> Tokenize(const std::string& file, const std::string& source) {
  std::vector<Token> tokens;
  int line = 1, column = 1;
  size_t i = 0;
  auto advance = [&](size_t n) {
    for (size_t k = 0; k < n && i < source.size(); ++k, ++i) {
      if (source[i] == '\n') {
        ++line;
        column = 1;
      } else if ((static_cast<unsigned char>(source[i]) & 0xC0) != 0x80) {
        ++column;  // columns count characters, not bytes
      }
    }
  };
  while (i < source.size()) {
    char c = source[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      advance(1);
      continue;
    }
    // Stops in front of the line break, which the next round consumes as white space.
    if (c == '/' && i + 1 < source.size() && source[i + 1] == '/') {
      while (i < source.size() && source[i] != '\n') advance(1);
      continue;
    }
    Token t;
    t.fPos = {file, line, column};
    if (IsNameStart(c)) {
      size_t j = i;
      while (j < source.size() && IsNameChar(source[j])) ++j;
      t.fKind = Token::kName;
      t.fText = source.substr(i, j - i);
      advance(j - i);
    } else if (IsDigit(c) || (c == '-' && i + 1 < source.size() && IsDigit(source[i + 1]))) {
      // Starts after the first character, which is already known to be a digit or a minus sign
      // with a digit behind it.
      size_t j = i + 1;
      while (j < source.size() && IsDigit(source[j])) ++j;
      // The point belongs to the number when a digit follows. In "1.5" it is taken; in "1." the
      // token is "1" and the point then fails as an unexpected character.
      if (j + 1 < source.size() && source[j] == '.' && IsDigit(source[j + 1])) {
        ++j;
        while (j < source.size() && IsDigit(source[j])) ++j;
      }
      // Without this check "12px" would split into the number 12 and the name px. It is reported
      // as "malformed number 12p".
      if (j < source.size() && IsNameChar(source[j]))
        throw CompileError(t.fPos, "malformed number " + source.substr(i, j - i + 1));
      t.fKind = Token::kNumber;
      t.fText = source.substr(i, j - i);
      advance(j - i);
    } else if (c == '"') {
      t.fKind = Token::kString;
      advance(1);
      for (;;) {
        // A raw line break ends the search as the end of the source does, and the error points at
        // the opening quote.
        if (i >= source.size() || source[i] == '\n') throw CompileError(t.fPos, "unterminated string");
        char d = source[i];
        if (d == '"') {
          advance(1);
          break;
        }
        if (d == '\\') {
          // An unknown escape is reported at its backslash, not at the start of the string.
          SourcePos at{file, line, column};
          if (i + 1 >= source.size()) throw CompileError(t.fPos, "unterminated string");
          char e = source[i + 1];
          if (e == '"' || e == '\\') {
            t.fText += e;
          } else if (e == 'n') {
            t.fText += '\n';
          } else if (e == 't') {
            t.fText += '\t';
          } else {
            throw CompileError(at, std::string("unknown escape \\") + e + " (use \\\" \\\\ \\n or \\t)");
          }
          advance(2);
          continue;
        }
        // Copies a whole character at a time, so a continuation byte is not examined on its own.
        size_t n = Utf8Length(source, i);
        if (n == 0) throw CompileError({file, line, column}, "the string is not valid UTF-8");
        t.fText += source.substr(i, n);
        advance(n);
      }
    } else if (c == '-' && i + 1 < source.size() && source[i + 1] == '>') {
      t.fKind = Token::kMark;
      t.fText = "->";
      advance(2);
    } else if (c == '{' || c == '}' || c == ':' || c == '=') {
      t.fKind = Token::kMark;
      t.fText = std::string(1, c);
      advance(1);
    } else {
      // A lone byte of a longer UTF-8 sequence would garble the message, so words stand in for it.
      std::string shown = static_cast<unsigned char>(c) < 0x80 ? std::string(1, c) : "a non-ASCII character";
      throw CompileError(t.fPos, "unexpected " + shown + " (outside a string)");
    }
    tokens.push_back(std::move(t));
  }
  // Its kind is kEnd by default, and its position lets errors about a missing token point at the
  // end of the source.
  Token end;
  end.fPos = {file, line, column};
  tokens.push_back(end);
  return tokens;
}

}  // namespace kedrc
