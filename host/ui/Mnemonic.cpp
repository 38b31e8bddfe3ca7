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
    if (label[i] == '&' && i + 1 < label.size() && label[i + 1] == '&') {
      if (out) out->push_back('&');
      i += 2;
      continue;
    }
    const bool parenthesised = label[i] == '(' && i + 1 < label.size() && label[i + 1] == '&' && i + 2 < label.size() &&
                               label[i + 2] != '&' && i + 2 + SequenceLength(label, i + 2) < label.size() &&
                               label[i + 2 + SequenceLength(label, i + 2)] == ')';
    if (label[i] != '&' && !parenthesised) {
      if (out) out->push_back(label[i]);
      ++i;
      continue;
    }
    const size_t at = parenthesised ? i + 2 : i + 1;  // the key
    if (at == label.size()) break;                    // a trailing marker names nothing
    const size_t n = SequenceLength(label, at);
    if (mnemonic && !found) *mnemonic = std::string(label.substr(at, n));
    found = true;
    if (parenthesised) {
      while (out && !out->empty() && out->back() == ' ') out->pop_back();
      i = at + n + 1;
    } else {
      if (out) out->append(label.substr(at, n));
      i = at + n;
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
