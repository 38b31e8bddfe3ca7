#include <cstdio>
#include <set>

#include "SeedFolder.h"
#include "Seeds.h"
#include "WideString.h"
#include "doc/DocumentStore.h"
#include "doc/Documents.h"
#include "text/CharacterCodes.h"

namespace {

// Characters whose codes the sample may lack: outside the BMP, the ones whose mappings differ
// between converters, fullwidth and ideographic space, and ASCII.
constexpr char32_t kAlso[] = U"A~\\\u00A5\u203E\u301C\uFF5E\u3000\U0002000B\U00020000\u2015\u2014";
// Characters taken from the sample: a spread of its classes and texts, not all of them.
constexpr size_t kSampleChars = 48;

std::vector<char32_t> Characters(Session& session) {
  Documents& documents = session.Service<Documents>();
  const StoreImage image = DocumentStore::ImageOf(documents.OpenSample());
  documents.CloseAll();
  std::set<char32_t> all;
  for (const StoredKinsokuTable& t : image.fTables)
    for (const std::u32string& list : t.fLists) all.insert(list.begin(), list.end());
  for (const StoredStory& s : image.fStories) all.insert(s.fText.begin(), s.fText.end());
  std::vector<char32_t> spread;
  const size_t step = all.size() / kSampleChars + 1;
  size_t i = 0;
  for (char32_t c : all)
    if (i++ % step == 0) spread.push_back(c);
  spread.insert(spread.end(), std::begin(kAlso), std::end(kAlso) - 1);
  return spread;
}

std::string Hex(char32_t c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04X", unsigned(c));
  return buf;
}

}  // namespace

void WriteCodeSeeds(Session& session, const SeedFolder& folder) {
  std::vector<int32> encodings;
  for (const EncodingChoice& choice : EncodingChoices()) encodings.push_back(choice.fEncoding);
  encodings.push_back(kEncodingUTF32Label);
  // A seed is the encoding as its first byte, then the code text in UTF-8.
  for (char32_t c : Characters(session)) {
    for (int32 encoding : encodings) {
      const std::u32string code = CharacterCodes::CharToCode(c, encoding);
      if (code.empty() || code == U"-") continue;
      folder.Write("e" + std::to_string(encoding) + "-" + Hex(c), char(encoding) + EncodeUTF8(code));
    }
  }
  // The other spellings that the reader takes, once each.
  folder.Write("unicode-prefix", char(kEncodingUnicode) + std::string("U+3042"));
  folder.Write("hex-prefix", char(kEncodingShiftJIS) + std::string(" 0x82a0 "));
  folder.Write("fullwidth", char(kEncodingEUCJP) + EncodeUTF8(U"ＡＡＡ２"));
  folder.Write("kuten-no-dash", char(kEncodingKuten) + std::string("0402"));
  folder.Write("kuten-short", char(kEncodingKuten) + std::string("4-2"));
  folder.Write("euc-three-bytes", char(kEncodingEUCJP) + std::string("8FB0A1"));
  folder.Write("gb-four-bytes", char(kEncodingGB18030) + std::string("95328337"));
}
