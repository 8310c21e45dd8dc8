#include "common/scripts/script_text.hpp"

#include <optional>

#include "platform/fs/fs.hpp"

namespace qv7 {

SCRIPT_TEXT SCRIPT_TEXT::read(const std::string& file_name) {
  // The stamp first: a change made while the file is read then shows as a
  // newer stamp at the next look, and the file is checked again.
  const std::optional<std::int32_t> stamp = file_stamp(file_name);
  SCRIPT_TEXT text = from_content(file_name, plat::read_file(file_name));
  text.stamp_ = stamp.value_or(1);
  return text;
}

std::optional<std::int32_t> SCRIPT_TEXT::file_stamp(const std::string& file_name) {
  const std::optional<std::int64_t> time = plat::modification_time(file_name);
  if (!time) return std::nullopt;
  // 0 stands for a file never compiled or failed: a real file never has it.
  const auto stamp = static_cast<std::int32_t>(static_cast<std::uint32_t>(*time));
  return stamp == 0 ? 1 : stamp;
}

SCRIPT_TEXT SCRIPT_TEXT::from_content(const std::string& file_name, const std::string& content) {
  SCRIPT_TEXT text;
  text.file_name_ = file_name;
  plat::TextLines lines(content);
  std::string line;
  while (lines.next(line)) text.lines_.push_back(line);
  return text;
}

std::string SCRIPT_TEXT::bare_name() const {
  const std::size_t at = file_name_.rfind('\\');
  return at == std::string::npos ? file_name_ : file_name_.substr(at + 1);
}

}  // namespace qv7
