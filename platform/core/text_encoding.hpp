#pragma once
// The program's texts are Windows-1252; the host's text is UTF-8 (SDL's text
// input and clipboard, the standard error, the error log). Characters
// without a Windows-1252 form become '?'; the five bytes Windows-1252 leaves
// without a character become U+FFFD.

#include <string>

namespace plat {

std::string utf8_to_cp1252(const std::string& utf8);
std::string cp1252_to_utf8(const std::string& text);

}  // namespace plat
