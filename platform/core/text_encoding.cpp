/*
 * Converts character by character through the Windows-1252 table, putting a substitute where one
 * side has no counterpart.
 */
#include "platform/core/text_encoding.hpp"

#include "platform/core/windows_1252.hpp"

namespace plat {

std::string utf8_to_cp1252(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::optional<std::uint32_t> cp = decode_utf8(utf8, i);
    if (!cp) {
      out.push_back('?');
      // decode_utf8 leaves i unchanged on failure, so without this step the loop would never end.
      ++i;
      continue;
    }
    const std::optional<unsigned char> byte = windows_1252_byte(*cp);
    // U+0081 does map to byte 0x81, hence the second test that turns it into '?'.
    out.push_back(byte && windows_1252_defined(*byte) ? static_cast<char>(*byte) : '?');
  }
  return out;
}

std::string cp1252_to_utf8(const std::string& text) {
  std::string out;
  for (char c : text) {
    const auto b = static_cast<unsigned char>(c);
    append_utf8(out, windows_1252_defined(b) ? windows_1252_code_point(b) : 0xFFFD);
  }
  return out;
}

}  // namespace plat
