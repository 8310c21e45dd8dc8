/*
 * Converts the text and joins the line end to it first, so one fwrite carries the whole line.
 */
#include "platform/core/error_output.hpp"

#include <cstdio>

#include "platform/core/text_encoding.hpp"

namespace plat {

void write_error_line(const std::string& program_text) {
  const std::string line = cp1252_to_utf8(program_text) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

}  // namespace plat
