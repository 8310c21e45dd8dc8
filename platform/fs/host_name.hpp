#pragma once
// The program names files in Windows-1252 (one byte per character); the host
// names them in UTF-8. These turn one name into the other. Every program
// name has exactly one host name and back: the five bytes that Windows-1252
// leaves without a character stand for the control characters of the same
// value (U+0081, U+008D, U+008F, U+0090, U+009D), as Windows maps them.

#include <optional>
#include <string>

namespace plat {

// The UTF-8 form of a program name.
std::string host_name_of(const std::string& program_name);

// The program form of a host name: a UTF-8 name read as such; a name that
// is not UTF-8 is the program's own bytes, as an earlier build wrote its
// names, so its files are still listed and found. Nothing when a UTF-8 name
// holds a character Windows-1252 lacks (no program name leads to such a
// file).
std::optional<std::string> program_name_of(const std::string& host_name);

}  // namespace plat
