#pragma once
// One snapshot of a script file: its lines and the modification stamp taken
// before they were read. Checking and compiling work on the same snapshot,
// so the stamp a caller stores always belongs to the text that passed.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv7 {

class SCRIPT_TEXT {
 public:
  // Reads the file whole (a read failure raises plat::FileError). Lines lose
  // their line end and one carriage return before it.
  static SCRIPT_TEXT read(const std::string& file_name);
  // A text held in memory, named file_name in messages.
  static SCRIPT_TEXT from_content(const std::string& file_name, const std::string& content);
  // The stamp a read of the file now would give, without reading it; Void
  // when the file is missing.
  static std::optional<std::int32_t> file_stamp(const std::string& file_name);

  const std::string& file_name() const { return file_name_; }
  // The part of the file name after its last "\", for the messages.
  std::string bare_name() const;
  // Line n, counted from 1.
  const std::string& line(std::int32_t n) const { return lines_[static_cast<std::size_t>(n - 1)]; }
  std::int32_t line_count() const { return static_cast<std::int32_t>(lines_.size()); }
  // Seconds of the file's last change, truncated to the campaign's 32-bit
  // stamps; 0 for a text held in memory. A file read never has 0, which the
  // campaign keeps for a script never compiled or failed: it gets 1.
  std::int32_t stamp() const { return stamp_; }

 private:
  std::string file_name_;
  std::vector<std::string> lines_;
  std::int32_t stamp_ = 0;
};

}  // namespace qv7
