#pragma once
// The program's texts are Windows-1252; SDL's text input and clipboard are
// UTF-8. Characters without a Windows-1252 form become '?'.

#include <string>

namespace plat {

std::string utf8_to_cp1252(const std::string& utf8);
std::string cp1252_to_utf8(const std::string& text);

}  // namespace plat
