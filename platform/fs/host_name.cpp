/*
 * Converts one name at a time between Windows-1252 and UTF-8 by way of code points, handing plain
 * ASCII names back unchanged.
 */
#include "platform/fs/host_name.hpp"

#include "platform/core/windows_1252.hpp"

namespace plat {

namespace {

bool is_ascii(const std::string& text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

bool is_utf8(const std::string& text) {
  // decode_utf8 moves i past each character it reads, so the loop has no step of its own.
  for (std::size_t i = 0; i < text.size();)
    if (!decode_utf8(text, i)) return false;
  return true;
}

}  // namespace

std::string host_name_of(const std::string& program_name) {
  if (is_ascii(program_name)) return program_name;
  std::string out;
  out.reserve(program_name.size() * 2);
  for (char c : program_name) append_utf8(out, windows_1252_code_point(static_cast<unsigned char>(c)));
  return out;
}

std::optional<std::string> program_name_of(const std::string& host_name) {
  // The lone byte E9 is not UTF-8 and stays E9, while C3 A9 decodes to U+00E9, so both give one
  // program name.
  if (is_ascii(host_name) || !is_utf8(host_name)) return host_name;
  std::string out;
  for (std::size_t i = 0; i < host_name.size();) {
    const std::optional<std::uint32_t> cp = decode_utf8(host_name, i);
    if (!cp || *cp == 0) return std::nullopt;
    const std::optional<unsigned char> byte = windows_1252_byte(*cp);
    if (!byte) return std::nullopt;
    out.push_back(static_cast<char>(*byte));
  }
  return out;
}

}  // namespace plat
