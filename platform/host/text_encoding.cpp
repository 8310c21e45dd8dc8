/*
 * Converts text between UTF-8 and Windows-1252 one character at a time. Both directions share the
 * table for the bytes 0x80..0x9F: one indexes it by byte, the other searches it by code point.
 * Other bytes equal their code point. Input that cannot be converted is replaced rather than
 * reported, so a round trip can lose characters.
 */
#include "platform/host/text_encoding.hpp"

#include <cstdint>

namespace plat {

namespace {

// Code points of the bytes 0x80..0x9F; 0 where Windows-1252 has none.
constexpr std::uint16_t high_controls[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

// Writes at most three bytes, enough up to 0xFFFF; the callers pass only byte values, table
// entries and 0xFFFD.
void put_utf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

std::string utf8_to_cp1252(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    auto b = static_cast<unsigned char>(utf8[i]);
    std::uint32_t cp;
    std::size_t n;
    if (b < 0x80) {
      cp = b;
      n = 1;
    } else if ((b & 0xE0) == 0xC0) {
      cp = b & 0x1F;
      n = 2;
    } else if ((b & 0xF0) == 0xE0) {
      cp = b & 0x0F;
      n = 3;
    } else if ((b & 0xF8) == 0xF0) {
      cp = b & 0x07;
      n = 4;
    } else {
      out.push_back('?');
      ++i;
      continue;
    }
    bool ok = i + n <= utf8.size();
    for (std::size_t k = 1; ok && k < n; ++k) {
      auto c = static_cast<unsigned char>(utf8[i + k]);
      ok = (c & 0xC0) == 0x80;
      cp = (cp << 6) | (c & 0x3F);
    }
    // Only the lead byte is skipped, so decoding resumes at the very next byte: a cut-off E2 82
    // gives two '?'.
    if (!ok) {
      out.push_back('?');
      ++i;
      continue;
    }
    i += n;
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
      out.push_back(static_cast<char>(cp));
      continue;
    }
    char mapped = '?';
    // The euro sign, E2 82 AC, decodes to 0x20AC, found at k = 0, and becomes byte 0x80.
    for (int k = 0; k < 32; ++k) {
      if (high_controls[k] != 0 && high_controls[k] == cp) mapped = static_cast<char>(0x80 + k);
    }
    out.push_back(mapped);
  }
  return out;
}

std::string cp1252_to_utf8(const std::string& text) {
  std::string out;
  for (char c : text) {
    auto b = static_cast<unsigned char>(c);
    if (b >= 0x80 && b < 0xA0) {
      std::uint16_t cp = high_controls[b - 0x80];
      put_utf8(out, cp ? cp : 0xFFFD);
    } else {
      put_utf8(out, b);
    }
  }
  return out;
}

}  // namespace plat
