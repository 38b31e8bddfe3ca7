// A minimal TrueType font for glyph tests: a square glyph for each code point given, nothing else,
// so that a test can draw with a font that lacks characters every installed font has.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testfont {

inline void Put16(std::string& s, uint32_t v) {
  s.push_back(char((v >> 8) & 0xFF));
  s.push_back(char(v & 0xFF));
}
inline void Put32(std::string& s, uint32_t v) {
  Put16(s, v >> 16);
  Put16(s, v & 0xFFFF);
}

// The bytes of a font whose family is family and whose character map holds exactly chars (each
// below U+FFFF, ascending).
inline std::string Build(const std::string& family, const std::vector<uint16_t>& chars) {
  const uint32_t glyphs = uint32_t(chars.size()) + 1;  // .notdef first
  struct Table {
    const char* tag;
    std::string data;
  };
  std::vector<Table> tables;

  // glyf and loca: .notdef is empty, every other glyph a square.
  std::string glyf, loca;
  std::string square;
  Put16(square, 1);  // one contour
  Put16(square, 100);
  Put16(square, 0);
  Put16(square, 900);
  Put16(square, 800);
  Put16(square, 3);                                          // last point of the contour
  Put16(square, 0);                                          // no instructions
  for (int i = 0; i < 4; ++i) square.push_back(char(0x01));  // on curve, 16-bit deltas
  for (int16_t dx : {100, 800, 0, -800}) Put16(square, uint16_t(dx));
  for (int16_t dy : {0, 0, 800, 0}) Put16(square, uint16_t(dy));
  Put16(loca, 0);
  Put16(loca, 0);
  for (uint32_t g = 1; g < glyphs; ++g) {
    glyf += square;
    Put16(loca, uint32_t(glyf.size() / 2));
  }

  std::string head;
  Put32(head, 0x00010000);
  Put32(head, 0x00010000);
  Put32(head, 0);
  Put32(head, 0x5F0F3CF5);
  Put16(head, 0x000B);
  Put16(head, 1000);
  for (int i = 0; i < 4; ++i) Put32(head, 0);  // created, modified
  Put16(head, 100);
  Put16(head, 0);
  Put16(head, 900);
  Put16(head, 800);
  Put16(head, 0);
  Put16(head, 8);
  Put16(head, 2);
  Put16(head, 0);
  Put16(head, 0);

  std::string hhea;
  Put32(hhea, 0x00010000);
  Put16(hhea, 800);
  Put16(hhea, uint16_t(int16_t(-200)));
  Put16(hhea, 0);
  Put16(hhea, 1000);
  Put16(hhea, 100);
  Put16(hhea, 100);
  Put16(hhea, 900);
  Put16(hhea, 1);
  Put16(hhea, 0);
  Put16(hhea, 0);
  for (int i = 0; i < 4; ++i) Put16(hhea, 0);
  Put16(hhea, 0);
  Put16(hhea, glyphs);

  std::string maxp;
  Put32(maxp, 0x00010000);
  Put16(maxp, glyphs);
  Put16(maxp, 4);
  Put16(maxp, 1);
  Put16(maxp, 0);
  Put16(maxp, 0);
  Put16(maxp, 2);
  for (int i = 0; i < 8; ++i) Put16(maxp, 0);

  std::string hmtx;
  for (uint32_t g = 0; g < glyphs; ++g) {
    Put16(hmtx, 1000);
    Put16(hmtx, 100);
  }

  // cmap format 4: one segment per character, then the closing 0xFFFF segment.
  std::string sub;
  const uint32_t segs = uint32_t(chars.size()) + 1;
  uint32_t searchRange = 2, entrySelector = 0;
  while (searchRange * 2 <= segs * 2) {
    searchRange *= 2;
    ++entrySelector;
  }
  Put16(sub, 4);
  Put16(sub, 16 + 8 * segs);
  Put16(sub, 0);
  Put16(sub, segs * 2);
  Put16(sub, searchRange);
  Put16(sub, entrySelector);
  Put16(sub, segs * 2 - searchRange);
  for (uint16_t c : chars) Put16(sub, c);
  Put16(sub, 0xFFFF);
  Put16(sub, 0);
  for (uint16_t c : chars) Put16(sub, c);
  Put16(sub, 0xFFFF);
  for (size_t i = 0; i < chars.size(); ++i) Put16(sub, uint16_t((i + 1 - chars[i]) & 0xFFFF));
  Put16(sub, 1);
  for (uint32_t i = 0; i < segs; ++i) Put16(sub, 0);
  std::string cmap;
  Put16(cmap, 0);
  Put16(cmap, 1);
  Put16(cmap, 3);
  Put16(cmap, 1);
  Put32(cmap, 12);
  cmap += sub;

  // name: family, style, full name and PostScript name, in UTF-16BE for Windows Unicode.
  auto utf16 = [](const std::string& ascii) {
    std::string out;
    for (char c : ascii) {
      out.push_back(0);
      out.push_back(c);
    }
    return out;
  };
  std::string ps;
  for (char c : family)
    if (c != ' ') ps.push_back(c);
  std::vector<std::pair<uint16_t, std::string>> names{
      {1, utf16(family)}, {2, utf16("Regular")}, {4, utf16(family)}, {6, utf16(ps)}};
  std::string name, storage;
  Put16(name, 0);
  Put16(name, uint32_t(names.size()));
  Put16(name, uint32_t(6 + 12 * names.size()));
  for (auto& [id, text] : names) {
    Put16(name, 3);
    Put16(name, 1);
    Put16(name, 0x0409);
    Put16(name, id);
    Put16(name, uint32_t(text.size()));
    Put16(name, uint32_t(storage.size()));
    storage += text;
  }
  name += storage;

  std::string post;
  Put32(post, 0x00030000);
  for (int i = 0; i < 7; ++i) Put32(post, 0);

  // Sorted by tag, as the table directory requires.
  tables = {{"cmap", cmap}, {"glyf", glyf}, {"head", head}, {"hhea", hhea}, {"hmtx", hmtx},
            {"loca", loca}, {"maxp", maxp}, {"name", name}, {"post", post}};
  std::string font;
  const uint32_t n = uint32_t(tables.size());
  uint32_t range = 1, selector = 0;
  while (range * 2 <= n) {
    range *= 2;
    ++selector;
  }
  Put32(font, 0x00010000);
  Put16(font, n);
  Put16(font, range * 16);
  Put16(font, selector);
  Put16(font, n * 16 - range * 16);
  uint32_t offset = 12 + 16 * n;
  std::string body;
  for (auto& t : tables) {
    while (t.data.size() % 4) t.data.push_back(0);
  }
  for (auto& t : tables) {
    uint32_t sum = 0;
    for (size_t i = 0; i < t.data.size(); i += 4)
      sum += (uint32_t(uint8_t(t.data[i])) << 24) | (uint32_t(uint8_t(t.data[i + 1])) << 16) |
             (uint32_t(uint8_t(t.data[i + 2])) << 8) | uint32_t(uint8_t(t.data[i + 3]));
    font.append(t.tag, 4);
    Put32(font, sum);
    Put32(font, offset + uint32_t(body.size()));
    Put32(font, uint32_t(t.data.size()));
    body += t.data;
  }
  return font + body;
}

}  // namespace testfont
