// The script driver's JSON: the literals `expect` reads, the one-line state it writes, and the
// paths into the state.
#include <gtest/gtest.h>

#include <string>

#include "Json.h"

namespace {

// Checks reading, writing, comparing and path lookup of JSON values, mostly through tables of
// literals with one row per case. Parsed is the way in for text that must be readable. It records
// a failure but goes on with a default Json, so one bad row does not stop the rows after it. Tests
// that expect a refusal call Json::Parse or JsonAtPath themselves, because they look at the error
// text as well as at the missing value.
Json Parsed(const std::string& text) {
  std::string error;
  std::optional<Json> value = Json::Parse(text, &error);
  EXPECT_TRUE(value.has_value()) << text << ": " << error;
  return value ? *value : Json();
}

TEST(JsonTest, ReadsAndWritesBackEveryKindOfValue) {
  struct Case {
    const char* fText;
    const char* fWritten;
  } cases[] = {
      {"null", "null"},
      {" true ", "true"},
      {"false", "false"},
      {"0", "0"},
      {"-12", "-12"},
      {"2.5", "2.5"},
      {"1e3", "1000"},
      {"9007199254740992.0", "9.007199254740992e+15"},
      {"-1e300", "-1e+300"},
      {"\"\"", "\"\""},
      {"\"a\\\"b\\\\c\\n\"", "\"a\\\"b\\\\c\\n\""},
      {"\"\\u3042\\ud840\\udc0b\"", "\"あ𠀋\""},
      {"\"禁則\"", "\"禁則\""},
      {"\"\\u0001\"", "\"\\u0001\""},
      {"[]", "[]"},
      {"[1, [2, {}], \"x\"]", "[1,[2,{}],\"x\"]"},
      {"{\"b\": 1, \"a\": {\"c\": null}}", "{\"b\":1,\"a\":{\"c\":null}}"},
  };
  for (const Case& c : cases) EXPECT_EQ(Parsed(c.fText).Write(), c.fWritten) << c.fText;
}

TEST(JsonTest, RefusesWhatIsNoJSONAndSaysWhere) {
  // Only the refusal and the presence of an offset matter here; the wording stays free. In the
  // last text the C++ escape puts a raw tab inside the string, which JSON allows only in escaped
  // form.
  const char* bad[] = {"",        "nul",         "[1,", "[1 2]", "{\"a\" 1}", "{a: 1}", "\"open",
                       "\"\\x\"", "\"\\ud800\"", "01x", "1 2",   "-",         "1.",     "[\"tab\there\"]"};
  for (const char* text : bad) {
    std::string error;
    EXPECT_FALSE(Json::Parse(text, &error).has_value()) << text;
    EXPECT_NE(error.find("at offset"), std::string::npos) << text << ": " << error;
  }
}

// What the reader could only take as something else is refused where it stands: a stray byte
// would become U+FFFD, a NUL would end a file name, 010 is no JSON number, and 2^53 + 1 would
// compare equal to 2^53.
TEST(JsonTest, RefusesWhatItCouldOnlyReadAsSomethingElse) {
  struct Case {
    const char* fText;
    const char* fError;
  } cases[] = {
      {"\"ab\\u0000\"", "a NUL character (\\u0000) in a string at offset 3"},
      {"\"\\ud800x\"", "a lone surrogate in a string at offset 1"},
      {"\"\\udc00\"", "a lone surrogate in a string at offset 1"},
      {"\"\\ud800\\u0041\"", "a lone surrogate in a string at offset 1"},
      {"\"ok \xff\"", "a byte that is no part of a UTF-8 character in a string at offset 4"},
      {"\"\xe3\x81\"", "a byte that is no part of a UTF-8 character in a string at offset 1"},
      {"\"\xc0\xaf\"", "a byte that is no part of a UTF-8 character in a string at offset 1"},
      {"\"\xed\xa0\x80\"", "a byte that is no part of a UTF-8 character in a string at offset 1"},
      {"\"\xf4\x90\x80\x80\"", "a byte that is no part of a UTF-8 character in a string at offset 1"},
      {"{\"k\xff\": 1}", "a byte that is no part of a UTF-8 character in a string at offset 3"},
      {"010", "a number with a leading zero (JSON writes 10, not 010) at offset 0"},
      {"[-00]", "a number with a leading zero (JSON writes 10, not 010) at offset 2"},
      {"9007199254740993", "the whole number is too large to be held exactly (2^53 or more) at offset 0"},
      {"-9007199254740992", "the whole number is too large to be held exactly (2^53 or more) at offset 0"},
      {"[1, 1e400]", "the number is out of range at offset 4"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Json::Parse(c.fText, &error).has_value()) << c.fText;
    EXPECT_EQ(error, c.fError) << c.fText;
  }
  // Their neighbours are read.
  for (const char* text : {"9007199254740991", "-9007199254740991", "0", "-0", "0.5", "1e22", "10",
                           "\"\\u0001\xef\xbf\xbd\xf0\xa0\x80\x8b\""})
    Parsed(text);
}

TEST(JsonTest, ObjectsCompareWithoutRegardToOrderNumbersByValue) {
  EXPECT_EQ(Parsed("{\"a\": 1, \"b\": [true]}"), Parsed("{\"b\": [true], \"a\": 1.0}"));
  // Every member of the left object is found in the right one, so a comparison that walked only
  // the left side would wrongly call them equal.
  EXPECT_FALSE(Parsed("{\"a\": 1}") == Parsed("{\"a\": 1, \"b\": 2}"));
  EXPECT_FALSE(Parsed("[1, 2]") == Parsed("[2, 1]"));
  EXPECT_FALSE(Parsed("0") == Parsed("false"));
  EXPECT_FALSE(Parsed("null") == Parsed("\"\""));
}

TEST(JsonTest, PathsPickMembersElementsAndLengths) {
  // Several names hold characters that mean something in a path (a dot, brackets, an escaped
  // quote), so they can be reached only in the quoted form. The top level also has a member called
  // length, which must win over the computed length.
  const Json state = Parsed(
      "{\"dialogs\": [{\"widgets\": {\"OKButton\": {\"enabled\": true}, \"a.b\": 7}}],"
      " \"alerts\": [{\"text\": \"first\"}, {\"text\": \"last\"}], \"name\": \"禁則処理\", \"length\": 3,"
      " \"c[0]\": 8, \"a]b\": {\"x.y\": true}, \"q\\\"]\": 1}");
  struct Case {
    const char* fPath;
    const char* fValue;
  } cases[] = {
      {"dialogs[0].widgets.OKButton.enabled", "true"},
      {"dialogs[0].widgets[\"a.b\"]", "7"},
      {"alerts[-1].text", "\"last\""},
      {"alerts[0].text", "\"first\""},
      {"alerts.length", "2"},
      {"dialogs[0].widgets.length", "2"},
      {"name.length", "4"},
      {"length", "3"},      // a member of that name comes first
      {"[\"c[0]\"]", "8"},  // a quoted name ends at its closing quote, so it may hold brackets
      {"[\"a]b\"][\"x.y\"]", "true"},
      {"[\"q\\\"]\"]", "1"},
      {"", ""},
  };
  for (const Case& c : cases) {
    std::string error;
    std::optional<Json> value = JsonAtPath(state, c.fPath, &error);
    ASSERT_TRUE(value.has_value()) << c.fPath << ": " << error;
    // An empty fValue stands for the whole state, which is what the empty path picks. It cannot go
    // through Parsed, since empty text is no JSON.
    EXPECT_EQ(*value, std::string(c.fValue).empty() ? state : Parsed(c.fValue)) << c.fPath;
  }
}

TEST(JsonTest, PathsThatLeadNowhereSayWhichStepFailed) {
  // The single alert makes 0 and -1 the only indexes that exist, so [1] and [-2] are the nearest
  // misses on either side. Messages name the path walked so far, as in alerts[0], or "the state"
  // when the first step fails.
  const Json state = Parsed("{\"alerts\": [{\"text\": \"x\"}], \"name\": \"n\"}");
  struct Case {
    const char* fPath;
    const char* fMessage;
  } cases[] = {
      {"dialogs", "the state has no member \"dialogs\""},
      {"alerts[1]", "alerts has 1 elements, so it has no element [1]"},
      {"alerts[-2]", "alerts has 1 elements, so it has no element [-2]"},
      {"alerts[0].kind", "alerts[0] has no member \"kind\""},
      {"name.first", "name is no object, so it has no member \"first\""},
      {"name[0]", "name is no array, so it has no element [0]"},
      {"alerts[x]", "a bad index in the path: [x]"},
      {"alerts[0", "a ']' is missing in the path"},
      {"[\"a]b\"", "a ']' is missing in the path"},
      {"alerts..text", "an empty name in the path"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(JsonAtPath(state, c.fPath, &error).has_value()) << c.fPath;
    EXPECT_EQ(error, c.fMessage) << c.fPath;
  }
}

}  // namespace
