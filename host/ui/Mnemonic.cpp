#include "Mnemonic.h"

namespace {

// Bytes of the UTF-8 sequence that starts at text[at] (1 for a stray byte).
size_t SequenceLength(std::string_view text, size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const size_t n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return at + n <= text.size() ? n : 1;
}

// Walks label: literal text goes to out (when given), the first mnemonic to *mnemonic (when given).
void Read(std::string_view label, std::string* out, std::string* mnemonic) {
  bool found = false;
  for (size_t i = 0; i < label.size();) {
    if (label[i] != '&' || i + 1 == label.size()) {
      if (out) out->push_back(label[i]);
      ++i;
      continue;
    }
    if (label[i + 1] == '&') {
      if (out) out->push_back('&');
      i += 2;
      continue;
    }
    const size_t n = SequenceLength(label, i + 1);
    if (mnemonic && !found) *mnemonic = std::string(label.substr(i + 1, n));
    found = true;
    const bool parenthesised =
        out && !out->empty() && out->back() == '(' && i + 1 + n < label.size() && label[i + 1 + n] == ')';
    if (parenthesised) {
      out->pop_back();
      i += 2 + n;
    } else {
      if (out) out->append(label.substr(i + 1, n));
      i += 1 + n;
    }
  }
}

}  // namespace

namespace Mnemonic {

std::string Strip(std::string_view label) {
  std::string out;
  Read(label, &out, nullptr);
  return out;
}

std::string Of(std::string_view label) {
  std::string mnemonic;
  Read(label, nullptr, &mnemonic);
  return mnemonic;
}

}  // namespace Mnemonic
