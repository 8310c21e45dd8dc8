/*
 * Builds error log lines from a time, a label and a text, and keeps the log file within its size
 * bound as they are appended. The line builders only return strings; append does the file work and
 * may throw, and append_short_line wraps it for callers that must not see a second failure. Result
 * codes travel both ways: result_code_text writes a code in front of a message, and result_code
 * reads that same form back.
 */
#include "common/data/error_log.hpp"

#include <cstdio>
#include <exception>

#include "common/core/failure.hpp"
#include "platform/core/error_output.hpp"
#include "platform/core/system_version.hpp"
#include "platform/core/text_encoding.hpp"
#include "platform/fs/fs.hpp"

namespace qv7 {

namespace {

std::string two_digits(std::int32_t n) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d", static_cast<int>(n));
  return buffer;
}

// Answers -1 for a character that is no hexadecimal digit, which result_code takes as the sign
// that the text has another form.
std::int32_t hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string ERROR_LOG::date_time_text(const plat::LocalTime& t) {
  // Hours 0 and 12 both leave remainder 0 and show as 12; hour 15 shows as 3.
  const std::int32_t hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
  char year[16];
  std::snprintf(year, sizeof year, "%04d", static_cast<int>(t.year));
  return two_digits(t.month) + "/" + two_digits(t.day) + "/" + year + " " + std::to_string(hour12) + ":" +
         two_digits(t.minute) + ":" + two_digits(t.second);
}

std::string ERROR_LOG::system_text(std::int32_t width, std::int32_t height, std::int32_t bits_per_pixel,
                                   bool full_screen, const std::string& version) {
  return plat::system_version().text() + "; " + std::to_string(width) + "x" + std::to_string(height) + "x" +
         std::to_string(bits_per_pixel) + "(" + (full_screen ? "1" : "0") + "); " + version;
}

std::string ERROR_LOG::full_line(const plat::LocalTime& t, const std::string& system, const std::string& label,
                                 const std::string& text) {
  return "[" + date_time_text(t) + "; " + system + "]\tFAILED(" + label + "):  " + text;
}

std::string ERROR_LOG::directx_line(const plat::LocalTime& t, const std::string& system, const std::string& label,
                                    const std::string& name) {
  return "[" + date_time_text(t) + "; " + system + "]\tDIRECTX FAILED(" + label + "):  " + name;
}

std::string ERROR_LOG::directsound_line(const plat::LocalTime& t, const std::string& label,
                                        const std::string& name) {
  return "[" + date_time_text(t) + "\tDIRECTSOUND FAILED(" + label + "):  " + name;
}

std::string ERROR_LOG::short_line(const plat::LocalTime& t, const std::string& label, const std::string& text) {
  return "[" + date_time_text(t) + "]\tFAILED(" + label + "):  " + text;
}

void ERROR_LOG::append(const std::string& execution_path, const std::string& line) {
  plat::create_folders(execution_path + "ERROR");
  const std::string path = execution_path + "ERROR\\errorlog.txt";
  // The log is read on the host, as UTF-8.
  const std::string text = plat::cp1252_to_utf8(line) + "\n";
  // A log that does not exist yet counts as empty, so the first line goes straight to the plain
  // append.
  const std::uint64_t size = plat::file_size(path).value_or(0);
  if (size + text.size() > most_bytes) {
    // The newest lines that fill half the bound stay, cut at a line's start.
    const std::string old = plat::read_file(path);
    // With a full log of 1048576 bytes the cut starts at byte 524288; an old text of half the
    // bound or less is kept whole.
    std::size_t from = old.size() > most_bytes / 2 ? old.size() - most_bytes / 2 : 0;
    if (from > 0) {
      // The search starts one byte early, so when the cut already falls on a line's start, the
      // line end just before it is found and that line stays. Without any line end from there on,
      // nothing old is kept.
      const std::size_t line_end = old.find('\n', from - 1);
      from = line_end == std::string::npos ? old.size() : line_end + 1;
    }
    plat::write_file_atomic(path, old.substr(from) + text);
    return;
  }
  plat::append_file(path, text);
}

void ERROR_LOG::append_short_line(const std::string& execution_path, const std::string& label,
                                  const std::string& text) {
  // Built before the try, so that the handler can still show the line itself when the log takes no
  // writing.
  const std::string line = short_line(plat::local_now(), label, text);
  try {
    append(execution_path, line);
  } catch (const std::exception& e) {
    // The caller is passing its own failure on; a log that cannot be
    // written must not replace it.
    plat::write_error_line(std::string("qv7: the error log could not be written: ") + e.what() + "\n" + line);
  }
}

std::optional<std::int32_t> ERROR_LOG::result_code(const std::string& text) {
  // The length is tested first, which makes every index up to 11 valid below. "0x80004005  text"
  // passes; a single blank after the digits does not.
  if (text.size() < 12 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X') || text[10] != ' ' ||
      text[11] != ' ')
    return std::nullopt;
  std::uint32_t code = 0;
  for (std::size_t i = 2; i < 10; ++i) {
    const std::int32_t digit = hex_value(text[i]);
    if (digit < 0) return std::nullopt;
    // Eight digits of four bits each fill the 32 bits exactly, so nothing overflows.
    code = code * 16 + static_cast<std::uint32_t>(digit);
  }
  // The signed form matches the keys of the DirectSound name table: 0x80004005 becomes
  // -2147467259.
  return static_cast<std::int32_t>(code);
}

std::optional<std::int32_t> ERROR_LOG::current_failure_code() {
  try {
    // Throws the exception being handled again, only to sort it by type in the handlers below.
    // With none being handled this would end the program, hence the call only from inside a catch.
    throw;
  } catch (const FAILURE& failure) {
    if (failure.code) return failure.code;
    return result_code(failure.what());
  } catch (const std::exception& e) {
    return result_code(e.what());
  } catch (...) {
    // An exception of a foreign type has no text to search for a code.
    return std::nullopt;
  }
}

std::string ERROR_LOG::result_code_text(std::int32_t code, const std::string& message) {
  char buffer[16];
  // The unsigned cast prints a negative code as its eight digits, so -2147467259 gives 0x80004005.
  std::snprintf(buffer, sizeof buffer, "0x%08X", static_cast<unsigned>(code));
  return std::string(buffer) + "  " + message;
}

}  // namespace qv7
