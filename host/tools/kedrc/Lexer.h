// Splits a .kres file into tokens: names, numbers, "strings" (UTF-8, with \" \\ \n \t escapes) and
// the marks { } : -> =. A // comment runs to the end of the line; line breaks mean nothing else.
#pragma once

#include <string>
#include <vector>

#include "CompileError.h"

namespace kedrc {

struct Token {
  enum Kind { kName, kNumber, kString, kMark, kEnd };
  Kind fKind = kEnd;
  std::string fText;  // a string's text with escapes resolved
  SourcePos fPos;
};

// Throws CompileError at the first character that starts no token, an unterminated string, an
// unknown escape or text that is not valid UTF-8.
std::vector<Token> Tokenize(const std::string& file, const std::string& source);

const char* KindName(Token::Kind kind);

}  // namespace kedrc
