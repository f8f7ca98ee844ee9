/*
 * Converts between UTF-8 and code points, estimates text widths and breaks text into lines.
 * BreakLines decodes the text, splits each paragraph into units that must stay whole, fills lines
 * greedily using the caller's measure and encodes each line again. The character tests in the
 * unnamed namespace decide where a unit may end.
 */
#include "engine/text.h"

#include <algorithm>

namespace slip {

// The lead byte gives the length and each following byte adds six bits: C3 A9 becomes 3 * 64 + 41
// = 0xE9. Malformed input never fails: a stray byte stands for its own value, and a sequence cut
// off at the end uses the bytes there are.
std::vector<char32_t> DecodeUtf8(std::string_view s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1f) : len == 3 ? (c & 0x0f) : (c & 0x07);
    for (int k = 1; k < len && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
    out.push_back(cp);
    i += len;
  }
  return out;
}

std::string EncodeUtf8(const std::vector<char32_t>& cps) {
  std::string out;
  for (char32_t c : cps) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xc0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xe0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
      out += static_cast<char>(0x80 | (c & 0x3f));
    } else {
      out += static_cast<char>(0xf0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
      out += static_cast<char>(0x80 | (c & 0x3f));
    }
  }
  return out;
}

namespace {

bool Wide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115f) || (c >= 0x2e80 && c <= 0xa4cf) || (c >= 0xac00 && c <= 0xd7a3) ||
         (c >= 0xf900 && c <= 0xfaff) || (c >= 0xfe30 && c <= 0xfe4f) || (c >= 0xff00 && c <= 0xff60) ||
         (c >= 0xffe0 && c <= 0xffe6);
}

// Characters that allow a break on either side. Hangul is wide but not listed here, so in Japanese
// or Chinese text it holds together like a Latin word.
bool Ideographic(char32_t c) {
  return (c >= 0x3040 && c <= 0x30ff) || (c >= 0x3400 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff) ||
         (c >= 0x3000 && c <= 0x303f) || (c >= 0xff00 && c <= 0xffef) || c == 0x2026 || c == 0x2014;
}

// May not begin a line.
bool NoStart(char32_t c) {
  static const std::u32string s =
      U"、。，．,.・：；:;？！?!ー―‐〜～）)」』】〕〉》〙〗］]｝}"
      U"’”ゝゞヽヾぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ々…‥%％";
  return s.find(c) != std::u32string::npos;
}

// May not end a line.
bool NoEnd(char32_t c) {
  static const std::u32string s = U"（(「『【〔〈《〘〖［[｛{‘“";
  return s.find(c) != std::u32string::npos;
}

}  // namespace

// At size 20, "ab" is 11 + 11 = 22 and two kanji are 40.
float EstimateWidth(std::string_view text, float size) {
  float w = 0;
  for (char32_t c : DecodeUtf8(text)) w += Wide(c) ? size : size * 0.55f;
  return w;
}

std::vector<std::string> BreakLines(std::string_view text, float width, const MeasureLine& measure,
                                    std::string_view rules) {
  const bool cjk = rules == "ja" || rules.substr(0, 2) == "zh";
  std::vector<std::string> lines;
  std::u32string all;
  for (char32_t c : DecodeUtf8(text)) all += c;

  size_t start = 0;
  // The <= keeps the empty line after a final newline: "a\n" gives "a" and "", and empty text
  // gives one empty line.
  while (start <= all.size()) {
    size_t end = all.find(U'\n', start);
    std::u32string para = all.substr(start, end == std::u32string::npos ? std::u32string::npos : end - start);
    // Units that stay together; `space` says a space preceded the unit.
    struct Unit {
      std::u32string s;
      bool space;
    };
    std::vector<Unit> units;
    bool pendingSpace = false;
    for (size_t i = 0; i < para.size(); ++i) {
      char32_t c = para[i];
      if (c == U' ') {
        pendingSpace = true;
        continue;
      }
      // A space always separates units, even before closing punctuation. Otherwise Latin and
      // Korean rules join everything, making units whole words, while Japanese and Chinese rules
      // split beside an ideographic character unless punctuation forbids it.
      bool joinPrev = !units.empty() && !pendingSpace &&
                      (NoStart(c) || NoEnd(units.back().s.back()) ||
                       (!cjk || (!Ideographic(c) && !Ideographic(units.back().s.back()))));
      if (joinPrev)
        units.back().s += c;
      else
        units.push_back({std::u32string(1, c), pendingSpace});
      pendingSpace = false;
    }
    auto enc = [](const std::u32string& s) { return EncodeUtf8(std::vector<char32_t>(s.begin(), s.end())); };
    std::u32string line;
    for (const Unit& u : units) {
      // Runs of spaces shrink to one, and those at the start or end of a line vanish.
      std::u32string candidate = line.empty() ? u.s : line + (u.space ? U" " : U"") + u.s;
      // With width 30 and EstimateWidth at size 10, "aa bb" measures 27.5 and stays, while "aa bb
      // cc" measures 44, so "cc" starts a new line. A width of 0 never calls measure.
      if (width > 0 && !line.empty() && measure(enc(candidate)) > width) {
        lines.push_back(enc(line));
        line = u.s;
      } else {
        line = candidate;
      }
    }
    lines.push_back(enc(line));
    if (end == std::u32string::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace slip
