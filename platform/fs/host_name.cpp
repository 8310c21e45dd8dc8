#include "platform/fs/host_name.hpp"

#include <cstdint>

namespace plat {

namespace {

// The code points of the bytes 0x80..0x9F; the bytes without a character
// keep their own value.
constexpr std::uint16_t high_points[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::uint32_t code_point(unsigned char b) { return b >= 0x80 && b < 0xA0 ? high_points[b - 0x80] : b; }

std::optional<unsigned char> byte_of(std::uint32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
  for (int k = 0; k < 32; ++k)
    if (high_points[k] == cp) return static_cast<unsigned char>(0x80 + k);
  return std::nullopt;
}

bool is_ascii(const std::string& text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

}  // namespace

std::string host_name_of(const std::string& program_name) {
  if (is_ascii(program_name)) return program_name;
  std::string out;
  out.reserve(program_name.size() * 2);
  for (char c : program_name) {
    const std::uint32_t cp = code_point(static_cast<unsigned char>(c));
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
  return out;
}

std::optional<std::string> program_name_of(const std::string& host_name) {
  if (is_ascii(host_name)) return host_name;
  std::string out;
  for (std::size_t i = 0; i < host_name.size();) {
    const auto b = static_cast<unsigned char>(host_name[i]);
    std::size_t n;
    std::uint32_t cp;
    if (b < 0x80) {
      n = 1, cp = b;
    } else if ((b & 0xE0) == 0xC0) {
      n = 2, cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      n = 3, cp = b & 0x0F;
    } else {
      return std::nullopt;  // four-byte forms lie outside Windows-1252 anyway
    }
    if (i + n > host_name.size()) return std::nullopt;
    for (std::size_t k = 1; k < n; ++k) {
      const auto c = static_cast<unsigned char>(host_name[i + k]);
      if ((c & 0xC0) != 0x80) return std::nullopt;
      cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms would let two byte sequences name one character.
    if ((n == 2 && cp < 0x80) || (n == 3 && cp < 0x800) || cp == 0) return std::nullopt;
    const std::optional<unsigned char> byte = byte_of(cp);
    if (!byte) return std::nullopt;
    out.push_back(static_cast<char>(*byte));
    i += n;
  }
  return out;
}

}  // namespace plat
