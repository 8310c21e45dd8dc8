#pragma once
// Windows-1252, the program's one-byte character set, against Unicode: the
// code point of each byte and back, and the UTF-8 forms the host speaks.
// The five bytes Windows-1252 leaves without a character (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) stand for the control characters of the same value, as
// Windows maps them; callers that show text treat them as undefined.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace plat {

// The code point of a byte.
std::uint32_t windows_1252_code_point(unsigned char byte);

// Whether the byte has a character of its own (not one of the five).
bool windows_1252_defined(unsigned char byte);

// The byte of a code point, or nothing when Windows-1252 has none.
std::optional<unsigned char> windows_1252_byte(std::uint32_t code_point);

// Appends the UTF-8 form of a code point of the Basic Multilingual Plane.
void append_utf8(std::string& out, std::uint32_t code_point);

// Decodes the UTF-8 character that starts at text[at] and moves at past it;
// nothing (at unchanged) for a byte that starts no well-formed character:
// a stray continuation, a cut or overlong form, or one past U+10FFFF.
std::optional<std::uint32_t> decode_utf8(const std::string& text, std::size_t& at);

}  // namespace plat
