#pragma once
// Lines of the program's text (Windows-1252) on the standard error, which
// the host's terminal reads as UTF-8.

#include <string>

namespace plat {

// Writes the text in UTF-8 and a line end, and flushes.
void write_error_line(const std::string& program_text);

}  // namespace plat
