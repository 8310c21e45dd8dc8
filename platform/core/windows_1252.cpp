/*
 * One table of 32 code points serves both directions: it is indexed by byte one way and searched
 * the other way, while the remaining bytes equal their code points. The UTF-8 functions work on
 * single characters, so callers loop over a text themselves. Decoding reports failure without
 * moving the position, which leaves it to the caller to step on.
 */
#include "platform/core/windows_1252.hpp"

namespace plat {

namespace {

// The code points of the bytes 0x80..0x9F.
constexpr std::uint16_t high_points[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

std::uint32_t windows_1252_code_point(unsigned char byte) {
  // Byte 0x80 reads entry 0 and gives U+20AC; byte 0xE9 is returned as it is.
  return byte >= 0x80 && byte < 0xA0 ? high_points[byte - 0x80] : byte;
}

bool windows_1252_defined(unsigned char byte) {
  return byte != 0x81 && byte != 0x8D && byte != 0x8F && byte != 0x90 && byte != 0x9D;
}

std::optional<unsigned char> windows_1252_byte(std::uint32_t code_point) {
  // The range 0x80 to 0x9F must go through the table: U+0081 is found at entry 1, but U+0080 has
  // no entry and gives nothing.
  if (code_point < 0x80 || (code_point >= 0xA0 && code_point <= 0xFF)) return static_cast<unsigned char>(code_point);
  for (int k = 0; k < 32; ++k)
    if (high_points[k] == code_point) return static_cast<unsigned char>(0x80 + k);
  return std::nullopt;
}

void append_utf8(std::string& out, std::uint32_t code_point) {
  if (code_point < 0x80) {
    out.push_back(static_cast<char>(code_point));
  } else if (code_point < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code_point >> 6)));
    out.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
  } else {
    // U+20AC becomes the bytes E2 82 AC. Three bytes hold 16 bits, so larger code points do not
    // fit.
    out.push_back(static_cast<char>(0xE0 | (code_point >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code_point >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
  }
}

std::optional<std::uint32_t> decode_utf8(const std::string& text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t n;
  std::uint32_t cp;
  if (lead < 0x80) {
    n = 1, cp = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    n = 2, cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    n = 3, cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    n = 4, cp = lead & 0x07;
  } else {
    return std::nullopt;
  }
  // Checked before the loop, so that a character cut off by the end of the text is not read past
  // it.
  if (at + n > text.size()) return std::nullopt;
  for (std::size_t k = 1; k < n; ++k) {
    const auto c = static_cast<unsigned char>(text[at + k]);
    if ((c & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (c & 0x3F);
  }
  // Overlong forms would let two byte sequences stand for one character.
  constexpr std::uint32_t least[5] = {0, 0, 0x80, 0x800, 0x10000};
  // The bytes C0 80 decode to 0, below the 0x80 that two bytes must reach, and are refused.
  if (cp < least[n] || cp > 0x10FFFF) return std::nullopt;
  at += n;
  return cp;
}

}  // namespace plat
