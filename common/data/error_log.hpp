#pragma once
// The lines of "ERROR\errorlog.txt" and their writing. Every logger of the
// window chain and of the rules uses these, so all lines share one format.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/clock.hpp"

namespace qv7 {

class ERROR_LOG {
 public:
  // "03/07/2008 3:05:09": month/day/year, then the 12-hour clock without a
  // leading zero on the hour and without AM or PM (hour 0 shows as 12).
  static std::string date_time_text(const plat::LocalTime& t);
  // "6.1.0; 1024x768x32(1); v1.07": system version, window size and depth,
  // the full-screen switch, the program's version.
  static std::string system_text(std::int32_t width, std::int32_t height, std::int32_t bits_per_pixel,
                                 bool full_screen, const std::string& version);

  // The four line forms, without the line end.
  static std::string full_line(const plat::LocalTime& t, const std::string& system, const std::string& label,
                               const std::string& text);
  static std::string directx_line(const plat::LocalTime& t, const std::string& system, const std::string& label,
                                  const std::string& name);
  static std::string directsound_line(const plat::LocalTime& t, const std::string& label,
                                      const std::string& name);
  static std::string short_line(const plat::LocalTime& t, const std::string& label, const std::string& text);

  // The most bytes the log holds: a line that would pass it first drops
  // the oldest lines, down to half of it, so that no flood of lines fills
  // the disk and the newest are always there.
  static constexpr std::uint64_t most_bytes = 1024u * 1024u;

  // Creates execution_path + "ERROR" when missing and appends the line, in
  // UTF-8, and a line end to "ERROR\errorlog.txt" below it (within
  // most_bytes). Raises a failure when the folder or the file cannot be
  // written.
  static void append(const std::string& execution_path, const std::string& line);
  // The rules classes' report: appends the short line for the current time.
  // Never fails: a log that cannot be written is reported on standard error.
  static void append_short_line(const std::string& execution_path, const std::string& label,
                                const std::string& text);

  // The result code that a failure text of the drawing and sound layer
  // begins with: "0x", eight hexadecimal digits, two blanks. Nothing when
  // the text has another form.
  static std::optional<std::int32_t> result_code(const std::string& text);
  // The result code of the failure being handled (inside a catch): the
  // code it carries, else the one its text begins with.
  static std::optional<std::int32_t> current_failure_code();
  // "0x887601C2  text": how a failure with a result code is written.
  static std::string result_code_text(std::int32_t code, const std::string& message);
};

}  // namespace qv7
